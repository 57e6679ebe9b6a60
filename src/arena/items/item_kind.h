#pragma once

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
