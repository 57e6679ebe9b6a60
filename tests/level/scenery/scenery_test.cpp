#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "level/scenery/scenery_choice.h"
#include "support/game.h"

TEST(SceneryChoice, FollowsThePlayModeAndTheScene) {
    using enum PlayMode;
    constexpr auto none = std::nullopt;
    const struct {
        SceneryChoice scene;
        const char* name;
        std::optional<bool> sky, waterfall;
    } cases[] = {
        {{PlayNormal, 2}, "WorldMap", false, false},
        {{PlayNormal, 82}, "Level 80", true, false},
        {{PlayNormal, 83}, "Level 81", false, true},
        {{PlayNormal, 102}, "Level 100", false, false},
        {{PlayChallengen, 209}, "LevelChallenge 31", true, false},
        {{PlayChallengen, 219}, "LevelChallenge 41", false, true},
        {{PlayBossChallenge, 178}, "BossChallenge", none, none},
        {{PVP, 233}, "Level3", none, none},
    };
    for (const auto& [scene, name, sky, waterfall] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(scene.ShowsSky(), sky);
        EXPECT_EQ(scene.ShowsWaterfall(), waterfall);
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
    ASSERT_EQ(hills.Child("Row").Children().size(), 3u);
    EXPECT_NEAR(hills.Child("Row").Children()[2]->Position().x, 3 * 34.4, 0.01);
    EXPECT_EQ(hills.Child("Row").Children()[2]->Get<SpriteRenderer>().sprite.Name(), "Desert.Far");
}

TEST(Trimmings, TheGoalsHaloShinesOnlyWhileTheHeroIsNear) {
    auto game = Launch().InRoom(R"(
.........................................................G..
############################################################)");
    const SceneObject& halo = FindObject("Goal")->Child("Halo");
    game.Run(1.2s);
    EXPECT_FALSE(halo.IsActive());
    game.Place({40, 1}).Run(1s);
    EXPECT_TRUE(halo.IsActive());
}

TEST(Trimmings, TheHomeScreensMountainsLeanTowardsTheFinger) {
    auto game = Launch();
    const SceneObject& mountains = *FindObject("Valley/Mountains");
    const float rest = mountains.Position().x;
    game.Finger(0, Touch::Phase::Down, {1240, 360}).Frames(1);
    EXPECT_GT(mountains.Position().x, rest);
    game.Finger(0, Touch::Phase::Move, {40, 360}).Frames(1);
    EXPECT_LT(mountains.Position().x, rest);
}

TEST(Trimmings, AFallIntoTheWaterAndADeathEachMakeTheirParticles) {
    auto game = Launch().InRoom(R"(
..............
#######...####)");
    game.Key("Right", true).Run(1.5s);
    EXPECT_EQ(game.Heard().TimesPlayed("Fall"), 1);

    game.Key("Right", false).InRoom().Die();
    EXPECT_TRUE(FindObject("HeroDeath"));
}
