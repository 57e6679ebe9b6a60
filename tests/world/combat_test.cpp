/*
 * Plays short scenes of combat and checks hero figures, stats and skills, thrown swords, touch
 * damage and enemy shots. A test launches a game, enters a room, puts targets at distances from
 * the hero, presses keys and runs for a set span, then reads health, sounds or what is still
 * shown. Spans add up within a game, so the order of calls is part of what is tested. Dummy
 * supplies targets that keep their place, which lets distances and timings be narrow.
 */
#include <gmock/gmock.h>

#include "arena/items/booster_utils.h"
#include "core/data/connect_data.h"
#include "engine/anim/rig.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "kit/character/horizontal_movement.h"
#include "kit/level/game_manager.h"
#include "level/hero/character_effect_skill_pvp.h"
#include "level/hero/character_item_collect.h"
#include "level/hero/sword_hit_something.h"
#include "support/game.h"
#include "world/combat/bullet_shot.h"
#include "world/combat/health_custom.h"

namespace {

Game AsHero(int id, int level) {
    return Launch({{"TblHeroUserSave", fmt::format("{}|{}|1#", id, level)}, {"HeroSelect", id}}).InRoom();
}

// A monster that stands still, that far ahead of the hero.
Ref<HealthCustom> Dummy(Game& game, float distance, float health) {
    // Doubled braces come out of the formatting as single ones: a health of 20 gives
    // {"WalkerBrain": null, "HealthCustom": {"health": 20}}. The null takes out the part that
    // would walk the monster away.
    const std::string overrides =
        fmt::format(R"({{"WalkerBrain": null, "HealthCustom": {{"health": {}}}}})", health);
    return game.Spawn("Monsters/Beetle", game.Hero().Position() + Vec2{distance, 0}, overrides)
        .Get<HealthCustom>();
}

TEST(Heroes, EachHasItsOwnFigureAndStatsAndHitsAMonsterTwoUnitsAheadOnce) {
    for (int id = 1; id <= 8; ++id) {
        // Both levels are held to the same table row, so a level that changed health, speed or
        // damage would fail here.
        for (const int level : {1, 10}) {
            SCOPED_TRACE(fmt::format("hero {} at level {}", id, level));
            auto game = AsHero(id, level);
            const CharacterDetail& row = UtilsLocal::Cn->Hero(id);
            // Compares addresses: the rig must use the very model registered under the hero's
            // number, not one that looks like it.
            EXPECT_EQ(&game.Hero().Object().FindInChildren<Rig>()->Model(),
                      &RigModel::Named(Numbered("Hero", id)));
            EXPECT_FLOAT_EQ(game.HeroHealth(), row.Hp / 10.f);
            EXPECT_FLOAT_EQ(game.Hero().Get<HorizontalMovement>().movementSpeed, row.Speed / 31.25f);

            const auto monster = Dummy(game, 2, 20);
            game.Press("X").Run(0.6s);
            // Table damage is divided by 125, so a row with 250 leaves 18 of 20. A second hit by
            // the same sword would take off twice as much and fail.
            EXPECT_FLOAT_EQ(monster->currentHealth, 20 - row.Damage / 125.f);
            EXPECT_FALSE(game.Shows<SwordHitSomething>());
        }
    }
}

TEST(Heroes, TopLevelSkillsDoNotAddUpAndTheEighthHealsOnAHit) {
    for (const auto& [level, stone] : {std::pair{9, 3}, {10, 6}}) {
        auto game = AsHero(2, level);
        CharacterItemCollect::HandleSpecialSkillLevel10(2);
        // The repeated call is the point: a skill that added its bonus would give 6 instead of 3
        // at level 9, and 12 instead of 6 at level 10.
        CharacterItemCollect::HandleSpecialSkillLevel10(2);
        EXPECT_EQ(BoosterUtils::damageStone, stone);
    }

    auto game = AsHero(8, 10);
    const float full = game.HeroHealth();
    game.Hero().Get<Health>().Damage(3, nullptr, 0s, 0s);
    Dummy(game, 5, 20);
    // Down 3 and healed 2 by a hit, the hero is 1 short. The next hit could bring 2 again, but
    // health stops at full.
    EXPECT_FLOAT_EQ(game.Press("X").Run(0.6s).HeroHealth(), full - 1);
    EXPECT_FLOAT_EQ(game.Press("X").Run(0.6s).HeroHealth(), full);
}

TEST(Heroes, SkillEffectsEndOfThemselvesOrStay) {
    auto game = Launch().InRoom();
    for (int skill = 1; skill <= 8; ++skill) CharacterEffectSkillPvP::Instance().ShowEffectSkill(skill);
    std::vector<std::string> left;
    for (const SceneObject* effect : game.Run(5.1s).Hero().Object().Child("Skills").Children())
        left.push_back(effect->name);
    // Order matters to this matcher as well as the names, so it also fixes the order in which the
    // children stand.
    EXPECT_THAT(left,
                testing::ElementsAre("EffectGroundPvP", "EffectSkill4", "EffectSkill5", "EffectSkill6"));
}

TEST(Swords, FlyTheWayTheHeroFacesAndEndOnAWall) {
    auto game = Launch().InRoom(R"(
...#..........
...#......S...
##############)");
    // The hero starts in column 10 and the wall is in column 3, so 9 units back puts the monster
    // in column 1, beyond it.
    const auto behindTheWall = Dummy(game, -9, 5);
    game.Press("Left").Press("X").Run(1s);
    EXPECT_EQ(game.Heard().TimesPlayed("SwordClang"), 1);
    EXPECT_EQ(behindTheWall->currentHealth, 5);

    const auto ahead = Dummy(game, 3, 5);
    game.Press("Right").Press("X").Run(1s);
    EXPECT_EQ(ahead->currentHealth, 4) << "the sword is used again, the other way";
}

TEST(Swords, AtArmsLengthHitTheNearestThingButNotBeforeAFifthOfASecond) {
    auto game = Launch().InRoom(R"(
........#.....#...
........#..S..#...
##################)");
    // From the hero at 11.5 these stand at 13.1, just short of the right wall at 14, and at 7.1,
    // just past the left wall that fills 8 to 9.
    const auto beforeTheWall = Dummy(game, 1.6f, 5), behindTheWall = Dummy(game, -4.4f, 5);
    game.Press("X").Run(0.15s);
    EXPECT_EQ(beforeTheWall->currentHealth, 5);
    game.Run(0.3s);
    EXPECT_EQ(beforeTheWall->currentHealth, 4);

    game.Place({9.6f, 1}).Press("Left").Press("X").Run(0.5s);
    EXPECT_EQ(behindTheWall->currentHealth, 5);
    // The single clang belongs to this second throw, which also proves that the first one ended on
    // the monster and not on the wall close behind it.
    EXPECT_EQ(game.Heard().TimesPlayed("SwordClang"), 1);
}

TEST(Monsters, LeaveACoinWhenKilled) {
    auto game = Launch().InRoom();
    const auto monster = Dummy(game, 5, 2);
    game.Press("X", 0.35s).Press("X").Run(1s);
    // The reference tests false once its monster is destroyed, which takes both swords, as each
    // removes 1 of its 2 health.
    EXPECT_FALSE(monster);
    game.Press("Right", 1s);
    EXPECT_EQ(GameManager::Instance().Coins, 10);
}

TEST(ContactDamage, ThrowsTheHeroBackAndSparesItWhileItFlickers) {
    auto game = Launch().InRoom();
    Dummy(game, 3, 1);
    game.Key("Right", true);
    // Stops on the frame of the first hit, so that the position read next is where the hero was
    // struck and later spans count from the hit.
    ASSERT_TRUE(game.RunUntil([&] { return game.HeroHealth() < 10; }));
    const Vec2 struck = game.Hero().Position();
    game.Key("Right", false).Run(0.5s);
    EXPECT_LT(game.Hero().Position().x, struck.x - 0.3f);
    EXPECT_EQ(game.Heard().TimesPlayed("Hurt"), 1);

    // Back within reach 0.5 s after the hit, the hero is still spared at 0.9 s and hurt again by
    // 1.1 s.
    EXPECT_EQ(game.Place(struck + Vec2{0.5f, 0}).Run(0.4s).HeroHealth(), 9);
    EXPECT_EQ(game.Run(0.2s).HeroHealth(), 8);
    EXPECT_EQ(game.Place({3, 1}).Run(2s).Hero().Object().FindInChildren<Rig>()->color, Color{});
}

TEST(EnemyShots, PassMonstersBurstOnTheHeroAndAreOverAfterTwoSeconds) {
    auto game = Launch().InRoom();
    const auto fire = [&](Vec2 velocity) {
        auto& body = Pool::Spawn("Shots/Fire", game.Hero().Position() + Vec2{6, 0}).Get<RigidBody>();
        body.velocity = velocity;
    };
    // Stands exactly where the shots start, so a shot that could hit monsters would end at once
    // and never reach the hero, 6 units or 0.75 s away.
    Dummy(game, 6, 1);
    fire({-8, 0});
    EXPECT_FALSE(game.Run(1s).Shows<BulletShot>());
    EXPECT_LT(game.HeroHealth(), 10);

    // Sent straight up to meet nothing, so that time alone ends it, between 1.9 and 2.1 s.
    fire({0, 8});
    EXPECT_TRUE(game.Run(1.9s).Shows<BulletShot>());
    EXPECT_FALSE(game.Run(0.2s).Shows<BulletShot>());
}

}  // namespace
