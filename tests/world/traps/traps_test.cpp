/*
 * Plays the traps through in small rooms drawn as text: a test builds a room, puts the hero
 * somewhere, lets game time run, and checks health, positions and what is still shown. Run and
 * Place act on one running game, so a check starts from the state that the calls before it left.
 * The middle of column n of a drawing is at x = n + 0.5, as with the stone in column 6 that is
 * found at 6.5.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "kit/character/character.h"
#include "support/game.h"
#include "world/traps/falling_things.h"
#include "world/traps/stone_fall.h"
#include "world/traps/stone_moving.h"

namespace {

TEST(FallingRock, ShedsDustThenDropsOnceAndLiesHarmless) {
    auto game = Launch().InRoom(R"(
..............###
...............V.
.................
.................
.................
.................
.S...............
#################)");
    const SceneObject& rock = game.The<StoneFall>().Object();
    // A copy, while rock stays a live reference, so the two can still be compared once the rock
    // moves.
    const Vec2 hanging = rock.Position();
    const float full = game.Run(2s).HeroHealth();
    EXPECT_EQ(rock.Position(), hanging);

    game.Place({hanging.x, 1});
    ASSERT_TRUE(game.RunUntil([&] { return game.Heard().TimesPlayed("RockFall") == 1; }, 1s));
    // The comma runs the game before the position is read. The rock still hangs a quarter of a
    // second after its sound.
    EXPECT_EQ((game.Run(0.25s), rock.Position()), hanging);
    EXPECT_EQ(game.Run(2s).HeroHealth(), full - 2);
    EXPECT_NEAR(rock.Position().y, 0.3f, 0.3f);
    EXPECT_EQ(game.Place({hanging.x, 1}).Run(2s).HeroHealth(), full - 2);
}

TEST(RollingStone, RollsAtTheHeroAndShattersOnAWall) {
    auto game = Launch().InRoom(R"(
...#..................
.S.#...............O..
######################)");
    const float full = game.Place({12, 1}).HeroHealth();
    EXPECT_TRUE(game.RunUntil([&] { return !game.Shows<StoneMoving>(); }, 4s));
    EXPECT_EQ(game.HeroHealth(), full - 2);
    // The wall fills column 3, so its right face is at x = 4 and the rubble lies just beside it.
    EXPECT_NEAR(FindObject("Rubble")->Position().x, 4.9f, 0.2f);
}

TEST(RollingStone, TheChasingOneWaitsUntilTheHeroHasPassed) {
    auto game = Launch().InRoom(R"(
......Q...................
.....###..................
..........................
..........................
.S........................
##########################)");
    const SceneObject& stone = game.The<StoneMoving>().Object();
    EXPECT_EQ((game.Run(2s), stone.Position().x), 6.5f);
    game.Place({24, 1}).Run(1.5s);
    // The ledge ends at x = 8, so a stone beyond 12 and below 1 has left it for the floor.
    EXPECT_GT(stone.Position().x, 12);
    EXPECT_LT(stone.Position().y, 1);
}

TEST(Furniture, FallsOnlyWhenTheHeroComesAndIsHungUpAgain) {
    auto game = Launch().InRoom(R"(
.............###
..............C.
................
................
................
................
.S..............
################)");
    const float full = game.Run(2s).HeroHealth();
    const Vec2 hanging = game.The<FurnitureFalling>().Position();
    // The hit lands between 0.4 and 1.4 seconds after the hero arrives.
    EXPECT_EQ(game.Place({14.5f, 1}).Run(0.4s).HeroHealth(), full);
    EXPECT_EQ(game.Run(1s).HeroHealth(), full - 2);
    EXPECT_FALSE(game.Shows<FurnitureFalling>());
    game.Place({2, 1}).Run(4s);
    EXPECT_EQ(game.The<FurnitureFalling>().Position(), hanging);
}

TEST(SinkingBox, WaitsForTheHeroSinksWithHimAndComesBack) {
    auto game = Launch().InRoom(R"(
.S.........
####..NNN..
####.......
####.......
####.......
####.......
###########)");
    game.Run(2s).Place({7.5f, 1}).Run(0.5s);
    EXPECT_NEAR(game.Hero().Position().y, 0.95f, 0.05f);
    EXPECT_NEAR(game.Run(1.1s).Hero().Position().y, -1.4f, 0.3f);
    game.Run(3s);
    EXPECT_EQ(game.The<BoxFalling>().Position().y, 0);
}

TEST(Pillar, CrushesWhoStandsUnderItAndNobodyElse) {
    constexpr auto hall = R"(
.........P...
.............
.............
.............
.S.......1...
#############)";
    auto game = Launch();
    // The pillar hangs around x = 9.5, and its reach to the left ends somewhere between 7.9 and
    // 8.5.
    for (const auto& [x, crushed] : {std::pair{9.5f, true}, {8.5f, true}, {7.9f, false}, {7.5f, false}}) {
        game.InRoom(hall).Place({x, 1}).Run(1.6s);
        EXPECT_EQ(game.Hero().IsDead(), crushed) << x;
        EXPECT_GT(game.Hero().Position().y, 0) << x;
    }
}

}  // namespace
