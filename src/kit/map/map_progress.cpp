/*
 * Keeps sets of names as separated texts in Settings: a set of flags for each level, and a set of
 * the levels that have flags. Completion and stars are ordinary flags, so they are written through
 * SetFlag and read through Flag. The set of levels is there so that Reset can find the flag texts
 * to delete.
 */
#include "kit/map/map_progress.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "engine/game_wide.h"
#include "engine/storage/settings.h"

namespace {

// Each level's flags are one stored text, and another lists the levels that have any.
constexpr auto levelsKey = "MapLevels";
// Level and flag names must not contain this, or they would be split and not found again.
constexpr char separator = ',';
constexpr auto completed = "completed";

std::string FlagsKey(std::string_view level) { return fmt::format("MapFlags {}", level); }

std::string StarFlag(int star) { return fmt::format("star_{}", star); }

bool Lists(std::string_view key, std::string_view entry) {
    const std::string list = Settings::GetText(key);
    // Whole entries are compared, so "star_1" is not found in "star_10".
    return std::ranges::count(Split(list, separator), entry) > 0;
}

void AddToList(std::string_view key, std::string_view entry) {
    // Adding "star_1" to "completed," gives "completed,star_1,". An entry that is already listed
    // is not written twice.
    if (!Lists(key, entry)) Settings::SetText(key, Settings::GetText(key) + std::string(entry) + separator);
}

}  // namespace

void MapProgress::Complete(std::string_view level) { SetFlag(level, completed); }

bool MapProgress::IsCompleted(std::string_view level) { return Flag(level, completed); }

void MapProgress::SetFlag(std::string_view level, std::string_view flag) {
    // The level is listed before its flag is stored, so that Reset can reach the flag.
    AddToList(levelsKey, level);
    AddToList(FlagsKey(level), flag);
}

bool MapProgress::Flag(std::string_view level, std::string_view flag) { return Lists(FlagsKey(level), flag); }

void MapProgress::AwardStars(std::string_view level, int stars) {
    for (int star = 1; star <= std::min(stars, starsPerLevel); ++star) SetFlag(level, StarFlag(star));
}

int MapProgress::Stars(std::string_view level) {
    // Counts up to the first missing flag, so "star_3" without "star_2" adds nothing.
    int stars = 0;
    while (stars < starsPerLevel && Flag(level, StarFlag(stars + 1))) ++stars;
    return stars;
}

void MapProgress::Reset() {
    const std::string levels = Settings::GetText(levelsKey);
    for (const std::string_view level : Split(levels, separator)) Settings::Delete(FlagsKey(level));
    Settings::Delete(levelsKey);
}

std::string& MapProgress::CurrentLevel() {
    static std::string& level = GameWide<std::string>();
    return level;
}
