#pragma once

#include <string>
#include <string_view>

// What the level maps remember of each level, by its name: whether it was completed, and named flags.
namespace MapProgress {

constexpr int starsPerLevel = 3;

void Complete(std::string_view level);
bool IsCompleted(std::string_view level);

void SetFlag(std::string_view level, std::string_view flag);
bool Flag(std::string_view level, std::string_view flag);

// The flags "star_1" to "star_3". A star once earned stays.
void AwardStars(std::string_view level, int stars);
int Stars(std::string_view level);

// Forgets every level.
void Reset();

// The level that was last started from a map, in this launch.
std::string& CurrentLevel();

}  // namespace MapProgress
