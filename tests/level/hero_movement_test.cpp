/*
 * Drives the hero and the camera with simulated keys in small text rooms and measures speed, jump
 * height, distance and what is in view. The figures come from the hero's live Motion, from the
 * camera's view and, for the look of the figure, from comparing screenshots. A flat floor has its
 * top at height 0, so Feet gives heights above it directly. Several checks run frame by frame,
 * because one bad frame would not show in the end position.
 */
#include <gmock/gmock.h>

#include "engine/anim/rig.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "kit/character/character_controller.h"
#include "kit/paths/path_movement.h"
#include "support/game.h"

namespace {

const Motion& MotionOf(const Game& game) { return game.Hero().Get<CharacterController>().motion; }
float Feet(const Game& game) { return MotionOf(game).Box().min.y; }

// Presses jump that often, each time at the top of the one before, and gives the greatest height.
float HeightOf(Game& game, int presses, Seconds held) {
    float top = 0;
    // Gives false each time so that RunUntil uses up its whole time limit while the highest point
    // is noted.
    const auto watch = [&] {
        top = std::max(top, Feet(game));
        return false;
    };
    // Pressing and releasing take 0.4 s together, however long the key is held, so the next press
    // comes near the top of the jump.
    for (int press = 0; press < presses; ++press) {
        game.Key("Space", true).RunUntil(watch, held);
        game.Key("Space", false).RunUntil(watch, 0.4s - held);
    }
    game.RunUntil([&] { return watch() || MotionOf(game).IsGrounded(); });
    return top;
}

TEST(HeroMovement, IsAtFullSpeedWithinSixFramesAndStopsWithinThree) {
    auto game = Launch().InRoom();
    game.Key("Right", true).Frames(6);
    EXPECT_FLOAT_EQ(MotionOf(game).velocity.x, 8);
    game.Key("Right", false).Frames(3);
    EXPECT_EQ(MotionOf(game).velocity.x, 0);
}

TEST(HeroMovement, JumpsThreeTimesBeforeLandingAndLowerOnATap) {
    auto game = Launch().InRoom();
    EXPECT_NEAR(HeightOf(game, 1, 0.38s), 3.025, 0.02);
    EXPECT_NEAR(HeightOf(game, 1, 0.04s), 1.9, 0.15);
    // Three jumps of 3.025 stacked give 9.075; a fourth press adds nothing.
    EXPECT_NEAR(HeightOf(game, 3, 0.38s), 9.07, 0.05);
    EXPECT_NEAR(HeightOf(game, 4, 0.38s), 9.07, 0.05);
    EXPECT_EQ(game.Heard().TimesPlayed("AirJump"), 4);
    EXPECT_EQ(game.Run(0.1s).Heard().TimesPlayed("Land"), 4);
}

// Level designers rely on these figures, which docs/levels.md gives.
TEST(HeroMovement, EachRunningJumpCarriesSixCells) {
    auto game = Launch().InRoom();
    game.Key("Right", true).Run(0.2s);
    const float start = game.Hero().Position().x;
    for (int jump = 1; jump <= 3; ++jump) {
        // Stops the measure just above the floor, so the next press finds the hero still in the
        // air: three jumps in one flight reach about 18.3.
        game.Press("Space", 0.7s).RunUntil([&] { return Feet(game) < 0.4f; });
        EXPECT_EQ(MotionOf(game).IsGrounded(), false);
        EXPECT_NEAR(game.Hero().Position().x - start, 6.1 * jump, 0.4);
    }
}

TEST(HeroMovement, FeelsNoSeamAndIsStoppedByWallsAndTheLevelsEdge) {
    auto game = Launch().InRoom(R"(
......................#.
......................#.
...S..................#.
######====####====######)");
    game.Key("Right", true).Frames(6);
    // The floor alternates between one-way and solid cells; a seam that caught the box would show
    // as a lost ground contact or a speed other than 8.
    while (game.Hero().Position().x < 21) {
        ASSERT_TRUE(MotionOf(game).IsGrounded() && MotionOf(game).velocity.x == 8)
            << game.Hero().Position().x;
        game.Frames(1);
    }
    EXPECT_NEAR(MotionOf(game.Run(1s)).Box().max.x, 22, 0.02);
    game.Key("Right", false).Key("Left", true).Run(4s);
    EXPECT_NEAR(MotionOf(game).Box().min.x, 0, 0.02);
}

// The rightmost column of pixels that the hero's figure covers, drawn over all else.
int FrontOfTheFigure(const Game& game) {
    SceneObject& figure = game.Hero().Object().FindInChildren<Rig>()->Object();
    figure.depth = -100;
    // The order matters: one picture with the figure, then one with it hidden. Whatever differs
    // belongs to the figure, and the low depth keeps the wall from covering it.
    const Screenshot with;
    figure.SetActive(false);
    const Screenshot without;
    figure.SetActive(true);
    int front = -1;
    for (int y = 0; y < with.Picture().height; ++y) {
        // Starting right of the best column so far skips pixels that could not move the front; it
        // stays -1 if the pictures are equal.
        for (int x = front + 1; x < with.Picture().width; ++x) {
            if (with.Picture().At(x, y) != without.Picture().At(x, y)) front = x;
        }
    }
    return front;
}

TEST(HeroLook, NoHerosFaceSinksIntoTheWallThatStopsIt) {
    constexpr float wallFace = 14;
    constexpr int outline = 4;
    for (int hero = 1; hero <= 8; ++hero) {
        auto game = Launch({{"HeroSelect", hero}}).InRoom(R"(
..............#####
..............#####
..............#####
###################)");
        game.Key("Right", true).Run(1.5s);
        for (const char* moment : {"pushing", "at rest"}) {
            const float wall = Camera::WorldToPixels().Apply({wallFace, 0}).x;
            EXPECT_LE(FrontOfTheFigure(game), wall + outline) << "hero " << hero << " " << moment;
            game.Key("Right", false).Run(1s);
        }
    }
}

TEST(HeroMovement, JumpsUpThroughAOneWayPlatformAndDropsThroughItHoldingDown) {
    auto game = Launch().InRoom(R"(
..====..
...S....
########)");
    EXPECT_NEAR(Feet(game.Press("Space", 1s)), 2, 0.02);
    // Down is already held when Space comes, and its early release must not stop the drop.
    game.Key("Down", true).Frames(1).Press("Space").Key("Down", false).Run(1s);
    EXPECT_NEAR(Feet(game), 0, 0.02);

    EXPECT_NEAR(Feet(game.Press("Space", 1s).Press("Down", 0.1s).Run(1s)), 2, 0.02) << "only brushed";
    EXPECT_NEAR(Feet(game.Press("Down", 0.3s).Run(1s)), 0, 0.02) << "held, it needs no jump";
}

TEST(HeroMovement, RidesAMovingPlatformWithoutSlippingOrJitter) {
    auto game = Launch().InRoom(R"(
a: - path=12 MovingPlatform.speed=7
................1...........2
.............................
.............................
......aaaa...................
.S...........................
#############################)");
    const auto& platform = game.The<MovingPlatform>();
    game.Place(platform.Position() + Vec2{0, 1.3f});
    ASSERT_TRUE(game.Frames(1).RunUntil([&] { return MotionOf(game).onMovingGround; }, 1s));
    const Vec2 seat = game.Hero().Position() - platform.Position();
    // At 60 frames a second this is 10 s, 70 units of travel at speed 7 where the two points lie
    // 12 apart.
    for (int frame = 0; frame < 600; ++frame) {
        game.Frames(1);
        ASSERT_TRUE(MotionOf(game).IsGrounded()) << frame;
        ASSERT_LT(glm::distance(game.Hero().Position() - platform.Position(), seat), 0.01) << frame;
    }
}

TEST(LevelCamera, LooksAheadOfTheHeroStopsAtTheEdgeAndKeepsUpWithAFall) {
    auto game = Launch().InRoom();
    const auto heroInView = [&] {
        return (game.Hero().Position() - Camera::MainView().min) / Camera::MainView().Size();
    };
    EXPECT_NEAR(heroInView().x, 0.3, 0.01);
    game.Place({30, 1}).Press("Left").Run(3s);
    EXPECT_NEAR(heroInView().x, 0.7, 0.01);
    game.Place({2, 1}).Run(3s);
    EXPECT_NEAR(Camera::MainView().min.x, 0, 0.01);

    // A shaft one cell wide and 40 deep: holding Right drops the hero in, and it may never sink
    // into the lowest fifth of the view.
    game.InRoom(".S.\n##.\n" + fmt::format("{}", fmt::join(std::vector<std::string>(40, "##.\n"), "")) +
                "###")
        .Key("Right", true);
    for (int frame = 0; frame < 200; ++frame) {
        game.Frames(1);
        ASSERT_GT(heroInView().y, 0.2) << frame;
    }
}

TEST(LevelCamera, KeepsTheGroundInSightUnderATripleJumpAndRisesOnceTheHeroStands) {
    auto game = Launch().InRoom();
    const float resting = game.Run(1s).The<Camera>().View().min.y;
    for (int jump = 0; jump < 3; ++jump) game.Press("Space", 0.36s);
    ASSERT_GT(game.Hero().Position().y, 9);
    while (game.Frames(1).Hero().Position().y > 1) ASSERT_LT(Camera::MainView().min.y, -1);

    // Only standing at a height lifts the view; the jump before it reached over 9 without doing
    // so.
    game.Spawn("Props/Crate", {30, 3});
    game.Place({30, 6}).Run(3s);
    EXPECT_GT(Camera::MainView().min.y, resting + 2);
}

}  // namespace
