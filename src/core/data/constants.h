#pragma once

#include <array>

#include "engine/geometry.h"

namespace UtilsLocal {

// The object pools.
constexpr auto nameBullet = "Bullet";
constexpr auto nameParticles = "Particles";

constexpr int worldMapBuildIndex = 2;
// A story level's number is its scene's build index less this.
constexpr int LevelIgnored = 2;
// A time challenge's index, from 0, is its scene's build index less this.
constexpr int LevelChallengeIgnored = 179;
// The first level on which the player may place a checkpoint.
constexpr int LevelTutCheckpoint = 21;

// Where the icon on the race bar sets out and arrives.
constexpr float posStartIconRace = -560;
constexpr float posEndIconRace = 122;

inline constexpr std::array Tips{
    "Using golds or watch free video to revive",
    "From Level 21, you can use the flag button to mark a checkpoint",
    "Defeat bosses to earn lots of gold",
    "Earn stars to unlock the next area",
    "Like our Facebook fanpage to get the latest updates",
    "You can only revive 3 times in a level",
    "Watch out for hidden spikes on the ground!",
    "You can use gold to skip the boss level",
};

// The text of an entry that is open, a locked button, and the text of an entry that is locked.
constexpr Color GetColorUnlock() { return Color::FromHex(0xffa400); }
constexpr Color GetColorButtonLock() { return Color::FromHex(0x969696); }
constexpr Color GetColorLock() { return Color::FromHex(0x92691f); }

}  // namespace UtilsLocal
