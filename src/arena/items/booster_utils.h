#pragma once

#include "engine/game_wide.h"

// The strengths of the arena's items. A hero at its top level raises one of them.
namespace BoosterUtils {

struct Strengths {
    float damageStone = 3;
    float damageHamrmer = 5;
    float damagePosion = 2;
    float hpMiniPotion = 2.5f;
    float speedFast = 2.72f;
    float speedSlow = -4;
};

inline Strengths& strengths = GameWide<Strengths>();
inline float& damageStone = strengths.damageStone;
inline float& damageHamrmer = strengths.damageHamrmer;
inline float& damagePosion = strengths.damagePosion;
inline float& hpMiniPotion = strengths.hpMiniPotion;
inline float& speedFast = strengths.speedFast;
inline float& speedSlow = strengths.speedSlow;

inline void ResetDefault() { strengths = {}; }

}  // namespace BoosterUtils
