#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "level/scenery/scenery_choice.h"
#include "level/scenery/trimmings.h"
#include "support/game.h"

TEST(SceneryChoice, FollowsThePlayModeAndTheScene) {
    using enum PlayMode;
    constexpr auto none = std::nullopt;
    constexpr int season = 7;
    const struct {
        SceneryChoice scene;
        const char* name;
        std::optional<int> backdrop, top;
        std::optional<bool> sky, waterfall;
    } cases[] = {
        {{PlayNormal, 2}, "WorldMap", none, none, false, false},
        {{PlayNormal, 22}, "Level 20", season, 0, false, false},
        {{PlayNormal, 23}, "Level 21", season, 1, false, false},
        {{PlayNormal, 82}, "Level 80", season, 3, true, false},
        {{PlayNormal, 83}, "Level 81", season, 4, false, true},
        {{PlayNormal, 102}, "Level 100", season, 4, false, false},
        {{PlayChallengen, 209}, "LevelChallenge 31", 3, 3, true, false},
        {{PlayChallengen, 219}, "LevelChallenge 41", 4, 4, false, true},
        {{PlayBossChallenge, 178}, "BossChallenge", 2, 0, none, none},
        {{PVP, 233}, "Level3", 2, 5, none, none},
    };
    for (const auto& [scene, name, backdrop, top, sky, waterfall] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(scene.Backdrop(season, name), backdrop);
        EXPECT_EQ(scene.TerrainTop(), top);
        EXPECT_EQ(scene.ShowsSky(), sky);
        EXPECT_EQ(scene.ShowsWaterfall(), waterfall);
    }
}

TEST(Backgrounds, ChooseThemselvesAndRepeatInARowSpacedForThePhone) {
    auto game = Launch().Load("Level 25");
    auto& hills = game.Spawn("Terrain/Ground", {0, 0}, R"({
        "SpriteRenderer": {},
        "ResolutionScale": {"listSprite": ["Forest.Far", "Desert.Far"], "resolutionSmall": 2, "resolutionLarge": 3},
        "SpawnBackground": {"background": ".", "root": "Row", "numberBackgrounds": 2.5},
        "BoxCollider": null,
        "children": {
            "Row": {},
            "Top": {"SpriteRenderer": {}, "ManagerTerrain": {"listSpriteTop": ["Forest.Top", "Desert.Top"]}},
            "Any": {"SpriteRenderer": {}, "BackgroundManager": {"backgrounds": ["Snow.Far"]}}
        }})");
    game.Frames(1);
    EXPECT_EQ(hills.Get<SpriteRenderer>().sprite.Name(), "Desert.Far");
    EXPECT_EQ(hills.Scale(), Vec2(3));
    EXPECT_EQ(hills.Child("Top").Get<SpriteRenderer>().sprite.Name(), "Desert.Top");
    EXPECT_EQ(hills.Child("Any").Get<SpriteRenderer>().sprite.Name(), "Snow.Far");
    ASSERT_EQ(hills.Child("Row").Children().size(), 3u);
    EXPECT_NEAR(hills.Child("Row").Children()[2]->Position().x, 3 * 34.4, 0.01);
}

TEST(Trimmings, ParticlesShowOnlyNearTheHeroAndADriftingObjectFollowsThePointer) {
    auto game = Launch().InRoom();
    auto& fountain = game.Spawn("Terrain/Ground", {20, 8}, R"({
        "BoxCollider": null, "CameraMove": {}, "PositionPlatform": {},
        "DistanceManager": {"particles": "Spray", "Distance": 10}, "children": {"Spray": {}}})");
    game.Run(1.2s);
    EXPECT_FALSE(fountain.Child("Spray").IsActive());
    game.Place({20, 1}).Run(1s);
    EXPECT_TRUE(fountain.Child("Spray").IsActive());

    game.Finger(0, Touch::Phase::Down, {740, 260}).Frames(1);
    EXPECT_EQ(fountain.Position(), Vec2(21, 9));
    EXPECT_EQ(fountain.depth, 5);
}

TEST(Trimmings, ASpriteHidesItselfAndOnlyKindsWithATemplateMakeParticles) {
    auto game = Launch().InRoom();
    auto& marker = game.Spawn("Level/Zone", {20, 8}, R"({
        "SpriteRenderer": {"sprite": "Signpost"}, "DisableSpriteRenderer": {},
        "ParticleManager": {"objParDead": "Effects/Fall"}})");
    for (const auto kind : {ParticlesType::parCoins, ParticlesType::parWater, ParticlesType::parDead}) {
        ParticleManager::Instance().SpawnParticles(kind, marker);
        EXPECT_EQ(game.Frames(1).Heard().TimesPlayed("Fall"), kind == ParticlesType::parDead);
    }
    EXPECT_FALSE(marker.Get<SpriteRenderer>().IsLive());
}
