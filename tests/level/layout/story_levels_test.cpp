/*
 * Reads the story levels as layouts and checks them as a set: their stops, how sections are
 * shared, when novelties first appear, how much gold lies about and whether things have room to
 * stand. The fixture loads them once per test into a map ordered by level number, and its helpers
 * search or add up that map. The sword test stands apart: it plays level 2 in a running game.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "base/text.h"
#include "core/data/connect_data.h"
#include "engine/device/device.h"
#include "kit/character/character_controller.h"
#include "level/layout/level_library.h"
#include "meta/map/world_map_manager.h"
#include "pilot/trial.h"
#include "support/game.h"
#include "world/combat/health_custom.h"

namespace {

constexpr int lastLevel = WorldMapManager::lastLevel;
constexpr int levelsPerArea = 20;
constexpr int goldPerCoin = 10;
// Indexed by level number / levelsPerArea: levels 1 to 19 give 0, 21 to 39 give 1. Multiples of 20
// would fall into the next area, but they are never loaded here.
constexpr std::array areas{"Forest", "Desert", "Snow",      "Sky",    "Waterfalls",
                           "Swamp",  "Castle", "NightWood", "Volcano"};

// The story levels that lead to a goal, which is all but the bosses'.
class StoryLevels : public testing::Test {
protected:
    StoryLevels() {
        // Bosses hold the multiples of 20 and the last level, so the loop stops short of lastLevel
        // and skips 20, 40 and so on.
        for (int number = 1; number < lastLevel; ++number) {
            if (number % levelsPerArea != 0)
                levels[number] = library.Level("Level " + std::to_string(number));
        }
    }

    static std::set<std::string> SectionsOf(const LevelLayout& level) {
        std::set<std::string> names;
        for (const PlacedSection& section : level.sections) names.insert(section.name);
        return names;
    }

    // The first level that places that template, or 0.
    int FirstWith(std::string_view templateName) const {
        // The map runs in ascending order of level number, so the first match is the earliest
        // level.
        for (const auto& [number, level] : levels) {
            if (std::ranges::count(level.things, templateName, &PlacedThing::templateName) > 0) return number;
        }
        // Level numbers start at 1, so 0 cannot be mistaken for a level that was found.
        return 0;
    }

    // The level given is not counted: for 7, the coins of levels 1 to 6 are added up. Boss levels
    // are not in the map and add nothing.
    int GoldLyingBefore(int firstUnplayed) const {
        int coins = 0;
        for (const auto& [number, level] : levels) {
            if (number < firstUnplayed)
                coins += int(std::ranges::count(level.things, "Pickups/Coin", &PlacedThing::templateName));
        }
        return coins * goldPerCoin;
    }

    // Members are made in this order and destroyed in reverse, so the game is running before the
    // library exists and outlasts both it and the levels.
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

        // One list of start, checkpoints and goal, so the limit also holds from the start to the
        // first checkpoint and from the last one to the goal.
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
        // A set drops repeats, so it is smaller than the list of sections when one occurs twice.
        EXPECT_EQ(own.size(), level.sections.size()) << level.name << " has a section twice";
        for (const std::string& name : own) ++uses[name];

        // Starting after the current number compares each pair of levels once and no level with
        // itself.
        for (auto other = levels.upper_bound(number); other != levels.end(); ++other) {
            const auto theirs = SectionsOf(other->second);
            const auto shared =
                std::ranges::count_if(own, [&](const auto& name) { return theirs.contains(name); });
            // At most half of the smaller level may be shared. Doubling the count avoids rounding:
            // with 7 and 9 sections, 3 shared pass as 6 <= 7, while 4 fail as 8 > 7.
            EXPECT_LE(2 * std::size_t(shared), std::min(own.size(), theirs.size()))
                << level.name << " and " << other->second.name;
        }
    }
    EXPECT_GE(uses.size(), 240u);
    for (const auto& [name, count] : uses) EXPECT_LE(count, 8) << name;
    // Boss levels are not loaded, so a section whose name starts with arena- may go unused here.
    for (const std::string& name : library.SectionNames())
        EXPECT_TRUE(uses.contains(name) || name.starts_with("arena-")) << name << " is in no level";
}

TEST_F(StoryLevels, EverythingInTheLegendIsMet) {
    const std::string legend = ReadFile(Device::ResourceFolder() / "levels/legend.txt").value();
    const std::regex placeable(R"((Monsters|Traps|Platforms|Props|Pickups|Terrain)/\w+)");
    // The matches point into legend and use placeable, so both must stay alive and unchanged
    // during the loop.
    for (std::sregex_iterator name(legend.begin(), legend.end(), placeable), end; name != end; ++name) {
        if (name->str() != "Props/ChallengeBox") {
            EXPECT_GT(FirstWith(name->str()), 0) << name->str() << " is in no level";
        }
    }
}

// Sections are shared between levels, so a novelty easily slips in before the level that teaches it.
TEST_F(StoryLevels, EachAreaBringsInItsNoveltiesOneAtATime) {
    // Rows follow the order of areas, and the last two areas have none. Within a row the order is
    // free; what counts is that each novelty first appears in a level of its own.
    const std::vector<std::vector<std::string_view>> noveltiesByArea{
        {"Monsters/Beetle", "Terrain/Spikes", "Monsters/Squirrel", "Platforms/Moving", "Monsters/Tortoise",
         "Platforms/Lift", "Monsters/Boar", "Monsters/PineWorm"},
        {"Level/CheckpointTutorial", "Props/Spring", "Monsters/GunWorm", "Traps/FallingRock",
         "Traps/RollingStone", "Traps/ChasingStone"},
        {"Monsters/Owl", "Platforms/Blinking", "Props/JumpBox", "Pickups/Shield"},
        {"Monsters/Thundercloud", "Pickups/Magnet", "Monsters/Drake", "Pickups/Fly"},
        {"Platforms/SinkingBox", "Monsters/Spider", "Pickups/SlowMotion"},
        {"Monsters/Frog", "Props/Portal", "Props/HiddenRoom"},
        {"Monsters/Wizard", "Traps/Chandelier", "Traps/Pillar"},
    };
    for (int area = 0; area < std::ssize(noveltiesByArea); ++area) {
        std::set<int> lessons;
        for (const std::string_view novelty : noveltiesByArea[area]) {
            const int first = FirstWith(novelty);
            EXPECT_EQ(first / levelsPerArea, area) << novelty << " comes in level " << first;
            // insert reports false when another novelty of this area already had its first
            // appearance in that level.
            EXPECT_TRUE(lessons.insert(first).second) << novelty << " shares level " << first;
        }
    }
    EXPECT_EQ(FirstWith("Level/CheckpointTutorial"), 21);
}

TEST_F(StoryLevels, TheirGoldBuysASecondHeroAndEachBossesUpgradesButNotEverything) {
    const ConnectData& data = *UtilsLocal::Cn;
    const auto upgradesUpTo = [&](const CharacterDetail& hero, int heroLevel) {
        int gold = 0;
        // Level 1 costs nothing, so the sum starts with the price of reaching level 2; a hero
        // level of 1 gives 0.
        for (int next = 2; next <= heroLevel; ++next)
            gold += data.GetSkillHero(hero.IdSkill, next).GoldUpdate;
        return gold;
    };
    // About what the pilot takes, without going out of its way for a coin.
    const auto thriftyGoldBefore = [&](int level) { return GoldLyingBefore(level) / 2; };
    const int secondHero = data.TblInfoHero[1].PriceGold;

    // Each bound uses the harsher estimate: even every coin of levels 1 to 6 must not buy the
    // second hero, while half the coins of levels 1 to 15 must.
    EXPECT_LT(GoldLyingBefore(7), secondHero);
    EXPECT_GE(thriftyGoldBefore(16), secondHero);
    // By each boss, half the gold must cover the second hero's price as well as the first hero's
    // upgrades to the level expected there.
    for (const int boss : {20, 40, 60, 80, 100, 120, 140, 160, 175}) {
        EXPECT_GE(thriftyGoldBefore(boss),
                  secondHero + upgradesUpTo(data.TblInfoHero[0], HeroLevelAtBoss(boss)))
            << boss;
    }
    int everything = 0;
    for (const CharacterDetail& hero : data.TblInfoHero)
        everything += hero.PriceGold + upgradesUpTo(hero, 10);
    // Even picking up every coin must leave something to buy, counting each hero's price and
    // upgrades to level 10.
    EXPECT_LT(GoldLyingBefore(lastLevel), everything);
}

TEST_F(StoryLevels, NothingIsStuckInTheGroundOrStandsOnAir) {
    // Symbols of the things that need a floor and headroom. Things with other symbols are checked
    // only along their paths.
    constexpr std::string_view standing = "SG!iwcqtegfzZ^";
    for (const auto& [number, level] : levels) {
        for (const PlacedThing& thing : level.things) {
            const CellBox& cells = thing.cells;
            for (const Vec2 offset : thing.path) {
                // Path points are offsets from the start, so adding the thing's lower left cell
                // gives the cell it reaches.
                const glm::ivec2 cell = glm::ivec2(cells.x, cells.y) + glm::ivec2(offset);
                EXPECT_FALSE(level.grid.IsSolid(cell.x, cell.y))
                    << thing.origin << " travels into the ground";
            }
            if (!thing.symbol || standing.find(thing.symbol) == standing.npos) continue;
            // A ledge is asked about separately because it is a placed thing, whereas IsSolid
            // answers for the grid.
            const bool onLedge = std::ranges::any_of(level.Placed("="), [&](const PlacedThing* ledge) {
                return ledge->cells.Contains(cells.x, cells.y - 1);
            });
            EXPECT_TRUE(onLedge || level.grid.IsSolid(cells.x, cells.y - 1))
                << thing.origin << " has no floor";
            EXPECT_FALSE(level.grid.IsSolid(cells.x, cells.y + 1)) << thing.origin << " has no headroom";
        }
    }
}

// The first lesson with swords: a sword thrown from where the hero stands reaches the penned beetle.
TEST(SwordLessons, ASwordThrownFromTheGroundHitsTheFirstBeetle) {
    auto game = Launch().InLevel(2);
    const auto beetles = FindAll<HealthCustom>();
    const auto first = std::ranges::min_element(
        beetles, {}, [](const HealthCustom* beetle) { return beetle->Object().Position().x; });
    // min_element returns end for an empty list, so this must come before the dereference.
    ASSERT_NE(first, beetles.end());
    // A beetle that dies may be destroyed, so it is held by a Ref that can be tested afterwards;
    // gone or out of health both count as hit.
    const Ref<HealthCustom> beetle = *first;
    // The tap to the right turns the hero towards the beetle, and the wait lets him come to rest
    // on the ground before he throws.
    game.Place({18.5f, game.Hero().Position().y}).Press("Right").Run(0.3s);
    ASSERT_TRUE(game.Hero().Get<CharacterController>().IsGrounded());
    game.Press("X").Run(1.2s);
    EXPECT_TRUE(!beetle || beetle->currentHealth <= 0);
}
