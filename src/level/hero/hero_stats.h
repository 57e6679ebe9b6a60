#pragma once

#include "core/data/my_profile.h"

// The selected hero's numbers, as the shop shows them, in the units of a level.
namespace HeroStats {

inline float Health(const MyProfile& profile) { return float(profile.Hp) / 10; }
inline float MoveSpeed(const MyProfile& profile) { return profile.Speed / 31.25f; }
inline float SwordDamage(const MyProfile& profile) { return float(profile.Damage) / 125; }
inline float SwordSpeed(const MyProfile& profile) { return MoveSpeed(profile) * 12.5f; }

}  // namespace HeroStats
