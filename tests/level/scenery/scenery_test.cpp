/*
 * Checks which area's pictures a level is dressed in and how its backdrops and trimmings behave.
 * The choice is tested first as a plain table of play mode and scene, then on the shipped levels
 * by reading the areas back from the sprites that are really shown. Smaller tests spawn single
 * objects with overridden components, so that one rule can be seen without the rest of a level.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/device/device.h"
#include "engine/render/sprite_renderer.h"
#include "level/layout/level_builder.h"
#include "level/layout/level_library.h"
#include "level/scenery/area_look.h"
#include "level/scenery/backdrop.h"
#include "level/scenery/backgrounds.h"
#include "level/scenery/patchwork.h"
#include "level/scenery/scenery_choice.h"
#include "support/game.h"

namespace {

// The areas whose pieces the patches are cut from.
std::set<std::string> AreasOf(const char* object) {
    // A set, so a level cut from one area throughout leaves exactly one entry, and a single stray
    // patch adds a second.
    std::set<std::string> areas;
    for (const Patch& patch : FindObject(object)->Get<Patchwork>().patches)
        areas.insert(AreaOf(patch.sprite));
    return areas;
}

// Backdrop, ground and decoration are kept apart because the decoration may follow another rule
// than the other two.
struct Look {
    std::string backdrop;
    std::set<std::string> ground, decoration;
};

Look ShownLook() {
    return {AreaOf(FindObject("World/Backdrop")->Get<Backdrop>().Sky()), AreasOf("World/Earth"),
            AreasOf("World/Decoration")};
}

}  // namespace

TEST(SceneryChoice, FollowsThePlayModeAndTheScene) {
    using enum PlayMode;
    // An empty result means that the choice has no answer for the scene, which the table keeps
    // distinct from an answer of false.
    constexpr auto none = std::nullopt;
    // Nine terrains allow the indices 0 to 8. The season is an arbitrary input that story levels
    // must hand back as their backdrop.
    constexpr int season = 4, terrains = 9;
    // The number beside the mode is the scene's index, which is the level plus 2 in the story and
    // plus 178 in the time challenges. Story terrain changes every twenty levels, so level 20
    // gives 0 and level 21 gives 1. Challenges change by tens, so number 31 gives 3 and number 50
    // gives 4.
    const struct {
        SceneryChoice scene;
        const char* name;
        std::optional<bool> sky, waterfall;
        std::optional<int> backdrop, terrain;
    } cases[] = {
        {{PlayNormal, 2}, "WorldMap", false, false, none, none},
        {{PlayNormal, 3}, "Level 1", false, false, season, 0},
        {{PlayNormal, 22}, "Level 20", false, false, season, 0},
        {{PlayNormal, 23}, "Level 21", false, false, season, 1},
        {{PlayNormal, 82}, "Level 80", true, false, season, 3},
        {{PlayNormal, 83}, "Level 81", false, true, season, 4},
        {{PlayNormal, 102}, "Level 100", false, false, season, 4},
        {{PlayNormal, 177}, "Level 175", false, false, season, 8},
        {{PlayNormal, 182}, "Level 180", false, false, season, none},
        {{PlayChallengen, 179}, "LevelChallenge 1", false, false, 0, 0},
        {{PlayChallengen, 209}, "LevelChallenge 31", true, false, 3, 3},
        {{PlayChallengen, 219}, "LevelChallenge 41", false, true, 4, 4},
        {{PlayChallengen, 228}, "LevelChallenge 50", false, true, 4, 4},
        {{PlayBossChallenge, 178}, "BossChallenge", none, none, 2, none},
        {{PVP, 233}, "Level3", none, none, 2, 5},
        {{PVP, 230}, "MenuPVP", none, none, none, 5},
    };
    for (const auto& [scene, name, sky, waterfall, backdrop, terrain] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(scene.ShowsSky(), sky);
        EXPECT_EQ(scene.ShowsWaterfall(), waterfall);
        EXPECT_EQ(scene.Backdrop(season, name), backdrop);
        EXPECT_EQ(scene.Terrain(terrains), terrain);
    }
}

// Story levels keep the areas of their bands; the time challenges go through the first five by tens, the
// golem fights in the snow and each arena course has its own.
TEST(Scenery, EveryLevelShowsOneAreaThroughout) {
    auto game = Launch();
    // Fixes the area for levels at the ends of bands and for the special modes. For the others the
    // loop checks just that they agree with their own layout.
    const std::map<std::string, std::string> expected = {
        {"Level 1", "Forest"},
        {"Level 20", "Forest"},
        {"Level 21", "Desert"},
        {"Level 65", "Sky"},
        {"Level 175", "Volcano"},
        {"LevelChallenge 10", "Forest"},
        {"LevelChallenge 11", "Desert"},
        {"LevelChallenge 31", "Sky"},
        {"LevelChallenge 50", "Waterfalls"},
        {"BossChallenge", "Snow"},
        {"Level3", "Snow"},
        {"Level7", "Volcano"},
    };
    const auto levels = LevelLibrary(Device::ResourceFolder() / "levels").LevelNames();
    // Story, time challenges, golem room and arena courses add up to 233. Without this count an
    // empty or misplaced folder would let the loop pass without testing anything.
    EXPECT_EQ(levels.size(), 175u + 50 + 1 + 7);
    for (const std::string& scene : levels) {
        SCOPED_TRACE(scene);
        game.Load(scene, PlayModeOf(scene));
        const std::string& own = LevelBuilder::Instance().Layout().area;
        if (const auto area = expected.find(scene); area != expected.end()) {
            EXPECT_EQ(own, area->second);
        }
        const Look look = ShownLook();
        EXPECT_EQ(look.backdrop, own);
        // The ground must consist of exactly this one area. For the decoration Each is used, which
        // also accepts a level that has none.
        EXPECT_THAT(look.ground, testing::ElementsAre(own));
        EXPECT_THAT(look.decoration, testing::Each(own));
    }
}

TEST(Scenery, TheBandDressesAStoryLevelWhateverItsTextSays) {
    // The room's text names no area, which leaves its own things in the forest, while level 65
    // falls in the fourth band, (65 - 1) / 20 = 3, the sky.
    auto game = Launch().InRoom({}, "Level 65");
    const Look look = ShownLook();
    EXPECT_EQ(look.backdrop, "Sky");
    EXPECT_THAT(look.ground, testing::ElementsAre("Sky"));
    // The things that stand about are the level's own.
    EXPECT_THAT(look.decoration, testing::ElementsAre("Forest"));
}

// A list with more backdrops than there are seasons was made for other levels.
TEST(Scenery, AStoryLevelTakesItsSeasonsBackdropOnlyFromAListThatTheSeasonsCover) {
    auto game = Launch().Load("Level 25");
    const auto chosen = [&](std::string_view sprites) {
        // The doubled braces are for fmt, which turns them into single ones. Just the list of
        // sprites is filled in.
        const auto overrides = fmt::format(
            R"({{"Motes": null, "Backdrop": {{}}, "ResolutionScale": {{"listSprite": [{}]}}}})", sprites);
        const auto sprite = game.Spawn("Terrain/Motes", {0, 0}, overrides).Get<ResolutionScale>().Chosen();
        // An empty name stands for no choice at all, so both outcomes can be compared as text.
        return sprite ? sprite->Name() : "";
    };
    EXPECT_EQ(chosen(R"("Forest.Sky", "Desert.Sky", "Snow.Sky")"), "Desert.Sky");
    // The second entry is the desert here too, so the empty result is due to the length of the
    // list: ten entries against nine seasons.
    const std::string tenSeasons = R"("Forest.Sky", "Desert.Sky", "Snow.Sky", "Sky.Sky", "Waterfalls.Sky",
        "Swamp.Sky", "Castle.Sky", "NightWood.Sky", "Volcano.Sky", "Forest.Sky")";
    EXPECT_EQ(chosen(tenSeasons), "");
}

TEST(Scenery, APhoneSizesTheBackdropForItsScreen) {
    // The first two differ in shape: 1920 / 1080 is about 1.78 and takes the small scale, 2400 /
    // 1080 is about 2.22 and takes the large one. The desktop has the first screen's size yet
    // stays at 1.
    const struct {
        glm::ivec2 size;
        bool onDesktop;
        float scale;
    } cases[] = {{{1920, 1080}, false, 0.8f}, {{2400, 1080}, false, 1.25f}, {{1920, 1080}, true, 1}};
    for (const auto& [size, onDesktop, scale] : cases) {
        SCOPED_TRACE(testing::Message() << size.x << (onDesktop ? " desktop" : " phone"));
        auto game = Launch({}, {.size = size, .onDesktop = onDesktop}).Load("Level 1");
        const SceneObject& sheet = game.Spawn("Terrain/Motes", {0, 0}, R"({
            "Motes": null, "Backdrop": {},
            "ResolutionScale": {"resolutionSmall": 0.8, "resolutionLarge": 1.25, "listSprite": ["Forest.Sky"]}})");
        // The scale is looked at after the object's first frame, not directly after spawning.
        game.Frames(1);
        EXPECT_EQ(sheet.Scale(), Vec2(scale));
    }
}

TEST(Backgrounds, RepeatInARowSpacedForThePhone) {
    auto game = Launch().Load("Level 25");
    auto& hills = game.Spawn("Terrain/Ground", {0, 0}, R"({
        "SpriteRenderer": {"sprite": "Desert.Far"},
        "SpawnBackground": {"background": ".", "root": "Row", "numberBackgrounds": 2.5},
        "BoxCollider": null,
        "children": {"Row": {}}})");
    game.Frames(1);
    // The 2.5 is rounded up to three copies. The check has to stop the test when it fails, as the
    // lines below index the third.
    ASSERT_EQ(hills.Child("Row").Children().size(), 3u);
    // The third copy lies three spacings out, at 103.2, so the row begins one spacing away from
    // its root and not on it.
    EXPECT_NEAR(hills.Child("Row").Children()[2]->Position().x, 3 * 34.4, 0.01);
    EXPECT_EQ(hills.Child("Row").Children()[2]->Get<SpriteRenderer>().sprite.Name(), "Desert.Far");
}

TEST(Trimmings, TheGoalsHaloShinesOnlyWhileTheHeroIsNear) {
    auto game = Launch().InRoom(R"(
.........................................................G..
############################################################)");
    const SceneObject& halo = FindObject("Goal")->Child("Halo");
    // The run from the start of the room is too far from the goal for the halo, and 1.2 s gives it
    // time to be switched off.
    game.Run(1.2s);
    EXPECT_FALSE(halo.IsActive());
    game.Place({40, 1}).Run(1s);
    EXPECT_TRUE(halo.IsActive());
}

TEST(Trimmings, TheHomeScreensMountainsLeanTowardsTheFinger) {
    auto game = Launch();
    const SceneObject& mountains = *FindObject("Valley/Mountains");
    // Copied as a number before the finger comes down, since the mountains themselves move
    // afterwards.
    const float rest = mountains.Position().x;
    game.Finger(0, Touch::Phase::Down, {1240, 360}).Frames(1);
    EXPECT_GT(mountains.Position().x, rest);
    // The same finger slides to the other side, and the mountains must pass their resting place,
    // not merely return to it.
    game.Finger(0, Touch::Phase::Move, {40, 360}).Frames(1);
    EXPECT_LT(mountains.Position().x, rest);
}

TEST(Trimmings, AFallIntoTheWaterAndADeathEachMakeTheirParticles) {
    auto game = Launch().InRoom(R"(
..............
#######...####)");
    game.Key("Right", true).Run(1.5s);
    EXPECT_EQ(game.Heard().TimesPlayed("Fall"), 1);

    // The key is released before the new room is entered, or the hero would run on there.
    game.Key("Right", false).InRoom().Die();
    EXPECT_TRUE(FindObject("HeroDeath"));
}
