/*
 * Pins down how the monsters behave: touch damage, death, walking, waking distances, and the
 * attack timing of particular kinds. Most tests place a monster by Ahead in the plain room, run
 * the game and read health, positions, scale or animation. Rhythms are measured by TimesHeard,
 * which steps frame by frame and notes when a sound's play count changes, and ExpectTimes compares
 * them with a tolerance. ShotsInFlight gives the live shots, for tests that look at direction and
 * speed. Entering a room again between cases gives a new start, so full health is read after it.
 */
#include <gtest/gtest.h>

#include "engine/anim/line.h"
#include "engine/anim/rig.h"
#include "engine/physics/rigid_body.h"
#include "kit/character/character.h"
#include "kit/health/health.h"
#include "support/game.h"
#include "world/combat/bullet_shot.h"
#include "world/combat/knocked_out.h"
#include "world/monsters/enemy_fly.h"
#include "world/monsters/enemy_fly_shoot.h"

namespace {

// Ahead builds room coordinates from this and not from the hero's present place, so its results
// don't shift when the hero is moved.
constexpr float heroX = 10.5f;

// On the plain room's floor, that far ahead of the hero.
Vec2 Ahead(float distance) { return {heroX + distance, 0.7f}; }

std::vector<BulletShot*> ShotsInFlight() {
    auto shots = FindAll<BulletShot>();
    // The search can also return shots that are no longer live; counting those would make a wait
    // for the next shot end too soon.
    std::erase_if(shots, [](const BulletShot* shot) { return !shot->IsLive(); });
    return shots;
}

// When that sound began, in seconds from now, for that long.
std::vector<float> TimesHeard(Game& game, const std::string& sound, Seconds span) {
    std::vector<float> times;
    // Taken before the first frame, so sounds played earlier don't count as new.
    int played = game.Heard().TimesPlayed(sound);
    for (int frame = 1; frame * Time::step <= span.count(); ++frame) {
        const int now = game.Frames(1).Heard().TimesPlayed(sound);
        // The exchange stores the new count and hands back the old one, so a time is noted on a
        // change and not on each frame. Two plays within one frame give one entry.
        if (std::exchange(played, now) != now) times.push_back(frame * Time::step);
    }
    return times;
}

void ExpectTimes(const std::vector<float>& times, const std::vector<float>& expected) {
    // A wrong count leaves this helper before the loop could index past the shorter list. It marks
    // the test as failed, but the calling test carries on.
    ASSERT_EQ(times.size(), expected.size());
    for (std::size_t index = 0; index < times.size(); ++index)
        EXPECT_NEAR(times[index], expected[index], 0.1f);
}

TEST(Monsters, EachHurtsAtATouchAndFallsToSwords) {
    auto game = Launch();
    int checked = 0;
    // Goes on until a number has no template, so a gap in the numbering would end it early. The
    // count checked after the loop catches that, and must be changed when a monster is added.
    for (int id = 1; Template("Monsters/Monster" + std::to_string(id)).Exists(); ++id, ++checked) {
        SCOPED_TRACE(id);
        const Template monster("Monsters/Monster" + std::to_string(id));
        const float full = game.InRoom().HeroHealth();
        game.Spawn(monster, Ahead(0.3f));
        EXPECT_EQ(game.Frames(5).HeroHealth(), full - 1);

        const Ref<SceneObject> target = game.InRoom().Spawn(monster, Ahead(12));
        // One health makes a single sword enough, whatever the monster's own health is.
        target->Get<Health>().SetFullHealth(1);
        // The target is gone by the time of the comparison, so its model's address is kept now.
        // The remains are a separate object that must show the same model.
        const RigModel* figure = &target->Get<Rig>().Model();
        game.Press("X");
        ASSERT_TRUE(game.RunUntil([&] { return !target; }, 1s));
        EXPECT_TRUE(FindObject("MonsterDeath")->IsActive());
        const Rig& remains = game.The<KnockedOut>().Get<Rig>();
        EXPECT_EQ(&remains.Model(), figure);
        EXPECT_EQ(remains.Playing(), "Die");
        EXPECT_FALSE(game.Run(1.2s).Shows<KnockedOut>());
    }
    EXPECT_EQ(checked, 20);
}

TEST(Monsters, AWalkerKeepsToItsFloorWhileABoarChargesOffIt) {
    auto game = Launch().InRoom(R"(
.............w.......c..
...........#####..######
.S.........#####..######
########################)");
    const SceneObject &beetle = *FindObject("Beetle"), &boar = *FindObject("Boar");
    // Starts as a single point and grows with the beetle's place on each frame, ending as the
    // bounds of its whole walk.
    Rect range{beetle.Position(), beetle.Position()};
    for (int frame = 0; frame < 400; ++frame) {
        game.Frames(1);
        range = range.Union({beetle.Position(), beetle.Position()});
    }
    // The ledge covers 11 to 16, so the beetle turns about 0.7 short of both edges.
    EXPECT_NEAR(range.min.x, 11.7f, 0.3f);
    EXPECT_NEAR(range.max.x, 15.3f, 0.3f);
    EXPECT_LT(range.Size().y, 0.1f);
    EXPECT_LT(boar.Position().y, 1);
}

TEST(Monsters, TheyRestFarFromTheHeroAndGoOnWhenHeComes) {
    auto game = Launch().InRoom();
    const SceneObject& beetle = game.Spawn("Monsters/Beetle", Ahead(36));
    // The comma runs the game first and then reads the position. It is copied as a number, since
    // the beetle reference goes on showing the present place.
    const float resting = (game.Run(1.2s), beetle.Position().x);
    EXPECT_EQ((game.Run(2s), beetle.Position().x), resting);
    game.Place(Ahead(10) + Vec2{0, 1}).Run(2s);
    EXPECT_LT(beetle.Position().x, resting - 1);
}

TEST(Squirrel, LobsANutEveryTwoAndAHalfSecondsOnlyWithinFifteenUnits) {
    auto game = Launch().InRoom();
    game.Spawn("Monsters/Squirrel", Ahead(15.5f));
    ExpectTimes(TimesHeard(game, "Squeak", 4s), {});

    game.InRoom().Spawn("Monsters/Squirrel", Ahead(14));
    // The first nut comes after 2 s and the next 2.5 s later. The span ends just after 4.5 s,
    // while a nut is still rising, which the velocity checks below rely on.
    ExpectTimes(TimesHeard(game, "Squeak", 4.6s), {2, 4.5f});
    const Vec2 flight = ShotsInFlight().at(0)->Get<RigidBody>().velocity;
    EXPECT_EQ(flight.x, -8);
    EXPECT_GT(flight.y, 0);
}

TEST(Tortoise, ItsThornsHurtMoreAndTurnSwordsAwayUntilItPeepsOut) {
    auto game = Launch().InRoom();
    const float full = game.HeroHealth();
    const Health& tortoise = game.Spawn("Monsters/Tortoise", Ahead(5)).Get<Health>();
    // The first sword is thrown at 1.2 s and meets the thorns; the second, at 3.2 s, finds the
    // tortoise exposed. Moving either throw may put it in the other phase.
    game.Run(1.2s).Press("X").Run(1.7s);
    EXPECT_EQ(tortoise.currentHealth, 2);
    EXPECT_EQ(game.Heard().TimesPlayed("SwordClang"), 1);
    game.Run(0.3s).Press("X").Run(1.2s);
    EXPECT_EQ(tortoise.currentHealth, 1);
    // Touching the thorns costs 2, where the plain touch in the test of all monsters costs 1.
    EXPECT_EQ(game.Place(Ahead(5) + Vec2{0, 0.5f}).Frames(3).HeroHealth(), full - 2);
}

TEST(Frog, SwellsBeforeItsTongueHurtsAndSparesWhoIsBehindIt) {
    auto game = Launch().InRoom();
    const float full = game.HeroHealth();
    // Mirrored, the frog has its back to the hero, so two seconds at a distance its tongue can
    // reach do no harm.
    game.Spawn("Monsters/Frog", Ahead(3), R"({"scale": [-1, 1]})");
    EXPECT_EQ(game.Run(2s).HeroHealth(), full);

    const Rig& frog = game.InRoom().Spawn("Monsters/Frog", Ahead(3)).Get<Rig>();
    EXPECT_EQ(game.Run(0.4s).HeroHealth(), full);
    EXPECT_EQ(frog.Playing(), "Attack");
    EXPECT_EQ(game.Run(0.3s).HeroHealth(), full - 2);
}

TEST(Wizard, TurnsToTheHeroAndEveryOneOfHisSpellsPointsThatWay) {
    auto game = Launch();
    for (const float side : {-1.f, 1.f}) {
        const float full = game.InRoom().HeroHealth();
        // The sign is turned round: side -1 gives Ahead(8), a wizard to the right of the hero,
        // whose scale must then be -1.
        const SceneObject& wizard = game.Spawn("Monsters/Wizard", Ahead(-8 * side));
        for (int spell = 1; spell <= 2; ++spell) {
            ASSERT_TRUE(game.RunUntil([] { return !ShotsInFlight().empty(); }, 2.1s));
            EXPECT_EQ(wizard.Scale().x, side);
            EXPECT_EQ(ShotsInFlight()[0]->Object().Scale().x, side);
            // Costs add up to 2 and then 4. The run also has to outlast this spell, or the next
            // wait would find the old shot and return at once.
            EXPECT_EQ(game.Run(1.3s).HeroHealth(), full - 2 * spell);
        }
    }
}

TEST(GunWorm, StopsToFireBurstsOfThree) {
    auto game = Launch().InRoom();
    const SceneObject& worm = game.Spawn("Monsters/GunWorm", Ahead(12));
    // Shots within a burst are 0.3 s apart, and 0.8 s pass before the next burst begins.
    ExpectTimes(TimesHeard(game, "Shot", 2s), {0.5f, 0.8f, 1.1f, 1.9f});
    EXPECT_NEAR(worm.Position().x, heroX + 11, 0.2f);
}

TEST(Spider, HangsOnAThreadFromWhereItBegan) {
    auto game = Launch().InRoom();
    const SceneObject& spider = game.Spawn("Monsters/Spider", {20, 8});
    game.Run(2s);
    // The top end stays 0.6 above the spawn point at height 8, while the other end has come down 4
    // units below it.
    EXPECT_EQ(spider.Get<Line>().points, (std::vector<Vec2>{{20, 8.6f}, {20, 4.6f}}));
}

TEST(Chaser, ComesAtTheHeroFromFortyUnitsAndNoFarther) {
    auto game = Launch().InRoom();
    const Vec2 hero = game.Hero().Position();
    const SceneObject& far = game.Spawn("Monsters/Bat", hero + Vec2{40.5f, 0});
    // This bat starts 30 units off, as 24 and 18 are the sides of a 3-4-5 triangle. At (-19.2,
    // 14.4) it is 24 off, so it has flown 6 units straight at the hero.
    const SceneObject& near = game.Spawn("Monsters/Bat", hero + Vec2{-24, 18});
    game.Run(2.1s);
    EXPECT_EQ(far.Position(), hero + Vec2(40.5f, 0));
    EXPECT_NEAR(glm::distance(near.Position(), hero + Vec2{-19.2f, 14.4f}), 0, 0.15f);
    EXPECT_EQ(near.Scale().x, -1);
}

TEST(Drake, WarnsThenSpitsAtTheHeroWhileOtherDrakesHoverUntilItIsDone) {
    auto game = Launch().InRoom();
    const Vec2 hero = game.Hero().Position();
    // Twelve units away along the direction (0.8, 0.6). The shot's velocity of (-5.6, -4.2) is the
    // same line reversed, at a speed of 7.
    SceneObject& shooter = game.Spawn("Monsters/Drake", hero + Vec2{8, 6} * 1.2f);
    const EnemyFly& other = game.Spawn("Monsters/Drake", hero + Vec2{30, 0}).Get<EnemyFly>();
    game.Run(0.5s);
    EXPECT_EQ(shooter.Get<Rig>().Playing(), "Inhale");
    EXPECT_EQ(other.speed, 2);

    ASSERT_TRUE(game.RunUntil([] { return !ShotsInFlight().empty(); }, 1s));
    EXPECT_NEAR(glm::distance(ShotsInFlight()[0]->Get<RigidBody>().velocity, Vec2{-5.6f, -4.2f}), 0, 0.1f);
    EXPECT_EQ((game.Run(0.2s), other.speed), 0);

    // Killing the shooter must let the other drake move again, or it would hover for good.
    shooter.Get<Health>().Kill();
    EXPECT_EQ((game.Run(0.2s), other.speed), 2);
}

TEST(PathFlyer, TurnsOnceAtEachListedPointOrLooksTheWayItGoes) {
    struct Case {
        std::string fields;
        // Sampled in the middle of one-second legs round the square; the fifth sample is on the
        // first leg again. Facing its travel, the owl keeps its scale on the upright legs, where
        // there is no sideways movement to follow.
        std::vector<float> scaleOnEachLeg;
    };
    const Case cases[] = {
        {R"("facesTravel": true)", {-1, -1, 1, 1, -1}},
        {R"("facesTravel": false, "FlipX": true, "ListFlipPoint": [3])", {1, 1, -1, -1, 1}},
        {R"("facesTravel": false, "FlipX": true)", {1, 1, 1, 1, 1}},
    };
    auto game = Launch();
    for (const auto& [fields, scales] : cases) {
        // Ends in a comma because the fields of a case are appended straight after it; those must
        // not begin with one.
        const std::string square = R"("points": [[0, 0], [3, 0], [3, 3], [0, 3]], "cycle": "Loop", )";
        const SceneObject& owl =
            game.InRoom().Spawn("Monsters/Owl", {20, 6}, R"({"EnemyFlyPath": {)" + square + fields + "}}");
        game.Run(0.5s);
        for (const float scale : scales) {
            EXPECT_EQ(owl.Scale().x, scale) << fields;
            game.Run(1s);
        }
    }
}

TEST(Monsters, OneThatLacksWhatItNeedsIsAnErrorThatNamesIt) {
    auto game = Launch().InRoom();
    try {
        game.Spawn("Monsters/Frog", Ahead(5), R"({"CameraVisible": null})");
        // Reached if the spawn succeeds. An exception of another type isn't caught here and fails
        // the test too.
        FAIL();
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("Frog"), std::string::npos) << error.what();
    }
}

}  // namespace
