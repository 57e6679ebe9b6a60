#pragma once

#include "core/data/records.h"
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

// What a player's items can do with that hero: the same table on both devices of a match.
constexpr Strengths StrengthsOf(int heroId, int heroLevel) {
    Strengths strengths;
    if (heroLevel < maxHeroLevel) return strengths;
    switch (heroId) {
        case 2: strengths.damageStone += 3; break;
        case 3: strengths.hpMiniPotion += 5; break;
        case 4: strengths.speedFast += 2.72f; break;
        case 5: strengths.damagePosion += 2; break;
        case 6: strengths.speedSlow -= 2.72f; break;
        case 7: strengths.speedFast += 3.2f; break;
        default: break;
    }
    return strengths;
}

inline Strengths& strengths = GameWide<Strengths>();
inline float& damageStone = strengths.damageStone;
inline float& damageHamrmer = strengths.damageHamrmer;
inline float& damagePosion = strengths.damagePosion;
inline float& hpMiniPotion = strengths.hpMiniPotion;
inline float& speedFast = strengths.speedFast;
inline float& speedSlow = strengths.speedSlow;

inline void ResetDefault() { strengths = {}; }

}  // namespace BoosterUtils
