/*
 * Plays the game with a simulated gamepad, from the title to a level, in a room and in the
 * dialogs. Pad feeds buttons, sticks and triggers into the engine's input and steps the game so
 * that they are noticed. The tests then look at what the game did: where the hero went, which
 * scene or dialog shows, what was heard. A Pad is tied to the running engine, so it is made after
 * the game is launched.
 */
#include "engine/input/gamepad.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/input/input_queue.h"
#include "kit/level/game_manager.h"
#include "level/dialogs/button_completelevel.h"
#include "level/dialogs/dialog_pause.h"
#include "level/flow/game_manager_custom.h"
#include "meta/map/dialog_quest.h"
#include "support/game.h"

namespace {

using enum PadButton;

// A pad plugged into the launched game, as the window plugs one in.
class Pad {
public:
    explicit Pad(Game& game, int number = 0) : game(game), number(number) {}

    // Holds the button for one frame and then for the given time. The frame in between is needed
    // even for a short press, or down and up would reach the game together. The last frame lets it
    // see the release.
    Pad& Press(PadButton button, Seconds time = {}) {
        pads.Press(number, button, true);
        game.Frames(1).Run(time);
        pads.Press(number, button, false);
        game.Frames(1);
        return *this;
    }
    // Runs no frame: the game sees the button when the caller next steps it. Press() of the same
    // button ends the hold.
    Pad& Hold(PadButton button) {
        pads.Press(number, button, true);
        return *this;
    }
    Pad& Tilt(Vec2 tilt, PadSide stick = PadSide::Left) {
        pads.Tilt(number, tilt, stick);
        return *this;
    }
    // A flick of the right stick, there and back.
    Pad& Flick(Vec2 tilt) {
        pads.Tilt(number, tilt, PadSide::Right);
        game.Frames(1);
        pads.Tilt(number, {}, PadSide::Right);
        game.Frames(1);
        return *this;
    }
    Pad& Pull(PadSide trigger) {
        pads.Pull(number, trigger, 1);
        game.Frames(1);
        pads.Pull(number, trigger, 0);
        game.Frames(1);
        return *this;
    }
    Pad& Unplug() {
        pads.Unplug(number);
        return *this;
    }

private:
    Game& game;
    // Bound to the input of the engine that is current when the Pad is made, so a Pad must not be
    // used with a game launched later.
    Gamepads pads{*Engine::Current().input};
    int number;
};

// Steps the game for half a second and returns how far the hero moved in it.
Vec2 Travel(Game& game) {
    const Vec2 from = game.Hero().Position();
    return game.Run(0.5s).Hero().Position() - from;
}

// Steps the game until the scene is reached, and gives up after 3 seconds.
bool Reaches(Game& game, const std::string& scene) {
    return game.RunUntil([&] { return game.Scene() == scene; }, 3s);
}

TEST(Gamepad, AloneStartsTheCurrentLevelAndSkipsTheStory) {
    auto game = Launch();
    Pad pad(game);
    pad.Press(A);
    ASSERT_TRUE(Reaches(game, "WorldMap"));
    game.Run(1s);
    pad.Press(A).Press(A, 1s);
    EXPECT_TRUE(game.Reads("Level 1"));
    pad.Press(A);
    ASSERT_TRUE(Reaches(game, "Level 1"));

    game.Run(1s);
    pad.Press(Back).Press(Back, 1s);
    EXPECT_FALSE(game.Reads("Once upon a time"));
    // The last row of the dialog table below waits for this same flag to learn that the story is
    // being told.
    EXPECT_FALSE(DialogQuest::isLoadLevel1);
    EXPECT_EQ(game.Scene(), "Level 1");
}

TEST(Gamepad, RunsWithTheStickOrThePadAndJumpsThrowsAndPausesAsTheKeysDo) {
    auto game = Launch().InRoom();
    Pad pad(game);
    pad.Tilt({0.7f, 0.1f});
    EXPECT_GT(Travel(game).x, 2);
    // Letting go takes a smaller tilt than holding on: 0.4 still runs, 0.2 stops. Without that
    // gap, a stick resting near one limit would start and stop over and over.
    pad.Tilt({0.4f, 0});
    EXPECT_GT(Travel(game).x, 2) << "back from the edge, but not yet let go";
    pad.Tilt({0.2f, 0});
    EXPECT_NEAR(Travel(game).x, 0, 0.3f);
    pad.Hold(Left);
    EXPECT_LT(Travel(game).x, -2);
    // The button is already held, so this serves for its release.
    pad.Press(Left);

    const float ground = game.Hero().Position().y;
    pad.Press(A);
    EXPECT_GT(game.Run(0.3s).Hero().Position().y, ground + 1);
    // Gives the jump time to end before the throws.
    game.Run(1.5s);

    pad.Press(X, 0.5s).Press(B, 0.5s);
    // A room starts with 3 swords, as the next test shows, and X and B throw one each.
    EXPECT_EQ(game.The<GameManager>().Swords, 1);
    EXPECT_EQ(game.Heard().TimesPlayed("Throw"), 2);

    pad.Press(Start, 0.5s);
    EXPECT_TRUE(game.Shows<DialogPause>());
}

TEST(Gamepad, PulledOutMidLevelLetsGoOfWhatItHeldAndOfNothingElse) {
    // Right is held twice, by the key and by the pad, so pulling the pad out must take away only
    // its own hold.
    auto game = Launch().InRoom().Key("Right", true);
    Pad pad(game);
    pad.Hold(Right);
    EXPECT_GT(Travel(game).x, 2);
    pad.Unplug();
    EXPECT_GT(Travel(game).x, 2) << "the keyboard still holds Right";

    Pad other(game, 1);
    other.Tilt({-1, 0});
    EXPECT_LT(Travel(game).x, -2) << "the later of two held arrows counts";
    other.Unplug();
    // With the second pad's Left gone, the key that was held all along counts again.
    EXPECT_GT(Travel(game).x, 2);
    EXPECT_FALSE(game.Shows<DialogPause>());
    EXPECT_EQ(game.The<GameManager>().Swords, 3);
    EXPECT_EQ(game.Scene(), "Level 1");
}

TEST(Gamepad, ReachesEveryButtonOfTheDialogsThatOnlyALetterKeyReaches) {
    // Each row opens a fresh game in the right dialog, makes one move on the pad, and then steps
    // the game until the result shows or time runs out.
    struct Case {
        const char* name;
        std::function<Game()> open;
        std::function<void(Pad&)> act;
        std::function<bool(Game&)> done;
    };
    const auto paused = [] {
        auto game = Launch({{"RandomAdsPopup", "1000000"}, {"LevelLast", 3}}).InLevel(3).Run(1s);
        // This Pad is gone when the game is returned; the loop below makes its own for the same
        // game.
        Pad(game).Press(Start, 0.5s);
        return game;
    };
    const auto dead = [](int level) {
        auto game = Launch({{"RandomAdsPopup", "1000000"}, {"LevelLast", level}}).InLevel(level);
        // The counter is static and so belongs to no level object; it is set once the level is
        // loaded and before the hero dies.
        GameManagerCustom::numberDeadByBoss = 5;
        return game.Die().Run(3s);
    };
    const Case cases[] = {
        {"the left trigger replays", paused, [](Pad& pad) { pad.Pull(PadSide::Left); },
         [](Game& game) {
             // The scene is called "Level 3" before the replay too, so its name alone proves
             // nothing. The dialog has to go first, and a second later the level must still be
             // there rather than the map.
             return game.RunUntil(
                 [&] { return !game.Shows<DialogPause>() && game.Run(1s).Scene() == "Level 3"; });
         }},
        {"the right trigger leaves for the map", paused, [](Pad& pad) { pad.Pull(PadSide::Right); },
         [](Game& game) { return Reaches(game, "WorldMap"); }},
        {"the right stick left asks for a video to come back", [&] { return dead(3); },
         [](Pad& pad) {
             pad.Flick({-1, 0});
         },
         [](Game& game) {
             return game.RunUntil([&] { return game.FindButton("AdCard.ButtonClose").has_value(); }, 3s);
         }},
        {"the right stick right offers to skip the boss",
         [&] {
             auto game = dead(60);
             // On level 60 two more dialogs are answered first, by closing one and confirming the
             // lost progress.
             return game.Tap("Close").Run(1s).Tap("LostProgressDialog.ButtonYes").Run(1s);
         },
         [](Pad& pad) {
             pad.Flick({1, 0});
         },
         [](Game& game) { return game.RunUntil([&] { return game.Shows<ButtonCompletelevel>(); }, 2s); }},
        {"the right shoulder tells the story again",
         [] {
             auto game = Launch({{"LevelSelect", 1}, {"LevelLast", 2}}).Load("WorldMap").Run(1s);
             return game.Tap("DialogQuest.ShowQuest", 1).Run(1s);
         },
         [](Pad& pad) { pad.Press(RightShoulder); },
         [](Game& game) { return game.RunUntil([] { return DialogQuest::isLoadLevel1; }, 3s); }},
    };
    for (const Case& row : cases) {
        auto game = row.open();
        Pad pad(game);
        row.act(pad);
        EXPECT_TRUE(row.done(game)) << row.name;
    }
}

}  // namespace
