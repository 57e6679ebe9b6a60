#include <gmock/gmock.h>

#include <set>

#include "engine/device/device.h"
#include "level/layout/level_library.h"
#include "support/game.h"

namespace {

constexpr int lastLevel = 175;
constexpr int levelsPerArea = 20;
constexpr std::array areas{"Forest", "Desert", "Snow",      "Sky",    "Waterfalls",
                           "Swamp",  "Castle", "NightWood", "Volcano"};

// The story levels that lead to a goal, which is all but the bosses'.
class StoryLevels : public testing::Test {
protected:
    StoryLevels() {
        const auto names = library.LevelNames();
        for (int number = 1; number < lastLevel; ++number) {
            const std::string name = "Level " + std::to_string(number);
            if (number % levelsPerArea != 0 && std::ranges::count(names, name))
                levels[number] = library.Level(name);
        }
    }

    static std::set<std::string> SectionsOf(const LevelLayout& level) {
        std::set<std::string> names;
        for (const PlacedSection& section : level.sections) names.insert(section.name);
        return names;
    }

    Game game = Launch();
    LevelLibrary library{Device::ResourceFolder() / "levels"};
    std::map<int, LevelLayout> levels;
};

}  // namespace

TEST_F(StoryLevels, EachLiesInItsAreaWithThreeStarsCheckpointsAndAGoal) {
    constexpr float longestStretch = 230;
    for (const auto& [number, level] : levels) {
        SCOPED_TRACE(level.name);
        EXPECT_EQ(level.area, areas[number / levelsPerArea]);
        EXPECT_EQ(level.Placed(symbols::stars).size(), 3u);
        EXPECT_EQ(level.Placed("S").size(), 1u);
        EXPECT_EQ(level.Placed("G").size(), 1u);
        EXPECT_FALSE(level.Placed("!").empty());

        const auto stops = level.Placed("S!G");
        for (std::size_t next = 1; next < stops.size(); ++next)
            EXPECT_LE(stops[next]->position.x - stops[next - 1]->position.x, longestStretch)
                << stops[next]->origin;
    }
}

TEST_F(StoryLevels, NoSectionIsWornOutAndNoTwoLevelsAreAlike) {
    std::map<std::string, int> uses;
    for (const auto& [number, level] : levels) {
        const auto own = SectionsOf(level);
        EXPECT_EQ(own.size(), level.sections.size()) << level.name << " has a section twice";
        for (const std::string& name : own) ++uses[name];

        for (auto other = levels.upper_bound(number); other != levels.end(); ++other) {
            const auto theirs = SectionsOf(other->second);
            const auto shared =
                std::ranges::count_if(own, [&](const auto& name) { return theirs.contains(name); });
            EXPECT_LE(2 * std::size_t(shared), std::min(own.size(), theirs.size()))
                << level.name << " and " << other->second.name;
        }
    }
    for (const auto& [name, count] : uses) EXPECT_LE(count, 8) << name;
    for (const std::string& name : library.SectionNames())
        EXPECT_TRUE(uses.contains(name) || name.starts_with("arena-")) << name << " is in no level";
}

TEST_F(StoryLevels, NothingIsStuckInTheGroundOrStandsOnAir) {
    constexpr std::string_view standing = "SG!iwcqtegfzZ^";
    for (const auto& [number, level] : levels) {
        for (const PlacedThing& thing : level.things) {
            const CellBox& cells = thing.cells;
            for (const Vec2 offset : thing.path) {
                const glm::ivec2 cell = glm::ivec2(cells.x, cells.y) + glm::ivec2(offset);
                EXPECT_FALSE(level.grid.IsSolid(cell.x, cell.y))
                    << thing.origin << " travels into the ground";
            }
            if (!thing.symbol || standing.find(thing.symbol) == standing.npos) continue;
            const bool onLedge = std::ranges::any_of(level.Placed("="), [&](const PlacedThing* ledge) {
                return ledge->cells.Contains(cells.x, cells.y - 1);
            });
            EXPECT_TRUE(onLedge || level.grid.IsSolid(cells.x, cells.y - 1))
                << thing.origin << " has no floor";
            EXPECT_FALSE(level.grid.IsSolid(cells.x, cells.y + 1)) << thing.origin << " has no headroom";
        }
    }
}
