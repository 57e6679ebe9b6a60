#pragma once

#include "engine/time.h"

// The kind of an arena item, which is also its booster's id.
enum class TypeItemSkillPlayer {
    Null,
    Stone,
    MiniPotion,
    SpeedPotion,
    SlowPotion,
    Poision,
    HolyWater,
    StormHammer,
    RemendyPotion,
};

// How long the button rests after a use of that kind.
constexpr Seconds CooldownOf(TypeItemSkillPlayer kind) {
    using enum TypeItemSkillPlayer;
    if (kind == Stone) return 5s;
    return kind == StormHammer || kind == MiniPotion ? 10s : 15s;
}
