/*
 * Checks what the screen shows in a level and how touch and keys steer the hero. Rooms are entered
 * through the launched game, pickups are spawned on the hero, and buttons are found by name so
 * that fingers can be placed at their pixels. Effects are read back from the scene objects, the
 * distance the hero travels and the stored values. Settings and gold carry over between rooms of
 * one game, so the order of the cases inside a test matters.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "engine/audio/audio_output.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/character/character.h"
#include "kit/health/health.h"
#include "kit/level/game_manager.h"
#include "level/dialogs/dialog_pause.h"
#include "level/dialogs/dialog_revive_player.h"
#include "level/flow/check_point_plus.h"
#include "level/hud/button_create_checkpoint.h"
#include "level/hud/gui_manager_custom.h"
#include "level/hud/progressbar_mini_map.h"
#include "support/game.h"

namespace {

using enum Touch::Phase;

// value() throws when the control is missing, so no finger is put down at a made-up place.
Vec2 PixelOf(const Game& game, std::string_view control) { return game.FindButton(control).value().pixel; }

// How far the hero gets in half a second.
Vec2 Travel(Game& game) {
    // Full speed of 8 would give 4 in this time; the tests ask for 3.4 to allow for the start.
    const Vec2 from = game.Hero().Position();
    return game.Run(0.5s).Hero().Position() - from;
}

template <class T>
int CountActive() {
    return int(
        std::ranges::count_if(FindAll<T>(), [](const T* found) { return found->Object().IsActive(); }));
}

void PickUp(Game& game, const Template& pickup) {
    game.Spawn(pickup, game.Hero().Position());
    game.Run(0.2s);
}

}  // namespace

TEST(Hud, ShowsTheGoldTheStarsAndTheHealth) {
    auto game = Launch({{"SumCoins", 500}}).InRoom();
    PickUp(game, "Pickups/Coin");
    EXPECT_TRUE(game.Reads("510"));

    // Two stars within one animation light one place each.
    PickUp(game, "Pickups/Star");
    PickUp(game, "Pickups/Star");
    game.Run(6s);
    // Scale 1 is a lit place and 0 a dark one; the third must stay dark after two stars.
    for (const auto& [star, scale] : {std::pair{"Small1/Lit", 1}, {"Small2/Lit", 1}, {"Small3/Lit", 0}})
        EXPECT_EQ(FindObject(star)->Scale().x, scale) << star;
    EXPECT_GT(FindObject("Cord2")->Position().y, 360) << "the big stars have left the screen";

    Health& health = game.Hero().Get<Health>();
    health.Damage(health.maximumHealth / 4, nullptr, 0s, 0s);
    game.Frames(1);
    EXPECT_FLOAT_EQ(FindObject("Health/Fill")->Get<Image>().fillAmount, 0.75f);
}

// They come down from under the small stars, whose places must stay in sight while they light up.
TEST(Hud, TheStarsLetDownForATakenOneHideNoneOfTheSmallStars) {
    const auto bounds = [](const SceneObject& object) {
        return object.WorldTransform().Bounds(object.LocalRect());
    };
    auto game = Launch().InRoom();
    PickUp(game, "Pickups/Star");
    for (int frame = 0; frame < 5 * 60; ++frame) {
        game.Frames(1);
        for (const Image* hanging : FindObject("Cords")->AllInChildren<Image>()) {
            const Rect drawn = bounds(hanging->Object());
            const Clip* clip = hanging->Object().FindInParents<Clip>();
            // A clipped image is only seen inside its clip, so the overlap is tested with that
            // part; one wholly outside is skipped.
            const Rect inSight = clip ? bounds(clip->Object()) : drawn;
            if (!drawn.Overlaps(inSight)) continue;
            for (const char* small : {"Small1", "Small2", "Small3"})
                ASSERT_FALSE(drawn.Intersection(inSight).Overlaps(bounds(*FindObject(small))))
                    << hanging->Object().name << " over " << small << " at frame " << frame;
        }
    }
}

TEST(Controls, OneFingerRunsWhileAnotherJumps) {
    for (const int mode : {1, 2}) {
        auto game = Launch({{"ControlMode", mode}}).InRoom();
        // Mode 1 uses arrow buttons, mode 2 the joystick, where the thumb lands 50 pixels to the
        // right.
        const Vec2 thumb = mode == 1 ? PixelOf(game, "ButtonRight") : PixelOf(game, "Joystick") + Vec2{50, 8};
        game.Finger(0, Down, thumb).Finger(1, Down, PixelOf(game, "ButtonJump"));
        const Vec2 leap = Travel(game);
        EXPECT_GT(leap.x, 3.4f) << mode;
        EXPECT_GT(leap.y, 2) << mode;

        // The same finger slides left without lifting; on the joystick it goes from 50 pixels
        // right to 70 left. The hero has to turn first, hence the lower bound of 2.5.
        game.Finger(1, Up, {}).Finger(0, Move, thumb - Vec2{120, 0});
        EXPECT_LT(Travel(game).x, -2.5f) << mode;
        game.Finger(0, Up, {}).Run(0.2s);
        EXPECT_EQ(Travel(game).x, 0) << mode;
    }
}

TEST(Controls, AJumpPressedAgainWithinAFrameHasItsFullHeight) {
    auto game = Launch().InRoom();
    const Vec2 button = PixelOf(game, "ButtonJump");
    // No frame runs between lifting and pressing, so both changes arrive together and must still
    // count as a second jump; one jump alone lifts the feet only about 3.
    game.Finger(0, Down, button).Run(0.38s).Finger(0, Up, button).Finger(0, Down, button);
    EXPECT_GT(game.Run(0.38s).Hero().Position().y, 6.8f);
}

TEST(Controls, TheLaterOfTwoHeldArrowsCounts) {
    auto game = Launch().InRoom();
    game.Key("Right", true).Frames(2).Key("A", true);
    EXPECT_LT(Travel(game).x, -2);
    game.Key("A", false);
    EXPECT_GT(Travel(game).x, 2);
}

TEST(Controls, TheJoystickIsChosenInThePauseAndKeptAndObeysTheKeys) {
    auto game = Launch().InRoom();
    EXPECT_EQ(game.Stored<int>("ControlMode"), 1);
    game.Press("P").Run(1s).Tap("ControlManagers.SwitchJoystick").Relaunch().InRoom();
    EXPECT_FALSE(game.FindButton("ButtonLeft"));
    EXPECT_GT(Travel(game.Key("D", true)).x, 3.4f);
}

TEST(Controls, EveryThrowTakesOneSwordAndNoneFliesWithoutOne) {
    auto game = Launch().InRoom();
    const auto tapAfter = [&](int frames) {
        // One frame of the press and the rest after it make up the wait until the next press, so
        // frames is the gap between two presses.
        game.Key("X", true).Frames(1).Key("X", false).Frames(frames - 1);
        EXPECT_EQ(game.Heard().TimesPlayed("Throw"), 3 - game.The<GameManager>().Swords);
        return game.The<GameManager>().Swords;
    };
    EXPECT_EQ(tapAfter(12), 2);
    // This press, 12 frames after the first, is too early and is lost; the next at 12 + 6 = 18
    // frames, 0.3 s, throws.
    EXPECT_EQ(tapAfter(6), 2) << "0.2 s after the first";
    EXPECT_EQ(tapAfter(18), 1) << "0.3 s after the first";
    EXPECT_EQ(tapAfter(18), 0);
    EXPECT_EQ(tapAfter(18), 0);
    EXPECT_FALSE(game.FindButton("ButtonShotKnife")->enabled);
    PickUp(game, "Pickups/Sword");
    EXPECT_TRUE(game.FindButton("ButtonShotKnife")->enabled);
}

// A key is shown on the cap of the control that it presses, or in the list of keys in the pause dialog.
TEST(Controls, EveryKeyThatActsInALevelIsShown) {
    auto game = Launch({{"SumCoins", 500}, {"LevelLast", 23}}).InLevel(22);
    std::set<std::string> listed;
    for (const Label* label : game.The<DialogPause>().Object().AllInChildren<Label>()) {
        // Drops markup and turns all but letters into spaces, so that each key name in the dialog
        // becomes one word of the set.
        const std::string words = std::regex_replace(label->Text(), std::regex("<[^>]*>|[^A-Za-z]"), " ");
        std::istringstream read(words);
        for (std::string word; read >> word;) listed.insert(word);
    }
    const auto isOnItsCap = [](const Control& control, const std::string& key) {
        return std::ranges::any_of(control.Object().AllInChildren<Label>(),
                                   [&](const Label* cap) { return cap->Text() == key; });
    };
    for (const Control* control : FindAll<Control>()) {
        for (const std::string& key : control->keys) {
            if (key == "Return" || key == "Escape") continue;
            // Left, Right and Up are covered by the one word Arrows in the list.
            const std::string word = key == "Left" || key == "Right" || key == "Up" ? "Arrows" : key;
            EXPECT_TRUE(isOnItsCap(*control, key) || listed.contains(word))
                << key << " of " << control->Object().name;
        }
    }
}

TEST(CheckpointButton, IsOfferedFromLevel22ExceptAtBossesAndInChallenges) {
    using enum PlayMode;
    // 149 is one short of the price, and a coin brings 10. The Level 22 case has to stand last
    // because the checks after the loop use its room.
    auto game = Launch({{"SumCoins", 149}});
    for (const auto& [scene, mode, offered] : {std::tuple{"Level 21", PlayNormal, false},
                                               {"Level 40", PlayNormal, false},
                                               {"BossChallenge", PlayBossChallenge, false},
                                               {"Level 22", PlayNormal, true}})
        EXPECT_EQ(game.InRoom({}, scene, mode).Shows<ButtonCreateCheckpoint>(), offered) << scene;

    EXPECT_FALSE(game.FindButton("ButtonCheckPoint")->enabled);
    PickUp(game, "Pickups/Coin");
    EXPECT_TRUE(game.FindButton("ButtonCheckPoint")->enabled);
}

TEST(CheckpointButton, AFullHoldBuysOneCheckpointThatRevivesForFree) {
    auto game = Launch({{"SumCoins", 390}}).InRoom({}, "Level 22").Place({30, 1});
    PickUp(game, "Pickups/Coin");
    // Two holds of 1.5 s do not add up to one of the length needed.
    game.Press("C", 1.5s).Press("C", 1.5s);
    EXPECT_EQ(game.Stored<int>("SumCoins"), 390) << "letting go starts the hold afresh";

    game.Press("C", 5s);
    // 390 in store and the coin of 10 make 400, less 150 for one checkpoint. The long press must
    // not buy a second, which would leave 100.
    EXPECT_EQ(game.Stored<int>("SumCoins"), 250);
    EXPECT_TRUE(game.Reads("250"));

    EXPECT_FALSE(game.Place({50, 1}).Die().Shows<DialogRevivePlayer>());
    // Back at the checkpoint bought near x = 30, not where it died, at x = 50.
    EXPECT_NEAR(game.Run(2s).Hero().Position().x, 30.8f, 0.1f);
    EXPECT_EQ(game.Stored<int>("SumCoins"), 250);
}

TEST(CheckpointButton, TheTutorialGivesTheFirstOneAway) {
    auto game = Launch().InRoom("a: Level/CheckpointTutorial\n..S......a....\n##############", "Level 21");
    const int before = CountActive<CheckPointPlus>();
    EXPECT_TRUE(game.Place({9, 1}).Run(0.2s).Reads("Free"));
    // Once the free one is used the button shows its price, which an empty purse cannot pay.
    EXPECT_TRUE(game.Press("C", 2s).Reads("150"));
    EXPECT_EQ(CountActive<CheckPointPlus>(), before + 1);
    EXPECT_EQ(game.Stored<int>("SumCoins"), 0);
    EXPECT_FALSE(FindObject("Lesson")->IsActive());
    EXPECT_FALSE(game.FindButton("ButtonCheckPoint").value().enabled);
}

TEST(LevelMusic, FollowsTheSeasonTheBossAndThePlayMode) {
    auto game = Launch();
    // The numbers fit twenty levels to a season: 19 lies in season 0, 21 in season 1, and (175 -
    // 1) / 20 gives 8.
    for (const auto& [scene, music] : {std::pair{"Level 19", "MusicSeason0"},
                                       {"Level 20", "MusicBoss0"},
                                       {"Level 21", "MusicSeason1"},
                                       {"Level 175", "MusicBoss8"}})
        EXPECT_TRUE(game.InRoom({}, scene).Heard().AudibleMusic().ends_with(music)) << scene;
    game.InRoom({}, "BossChallenge", PlayMode::PlayBossChallenge);
    EXPECT_NE(game.Heard().AudibleMusic().find("MusicChallengeInGame"), std::string::npos);
}

TEST(Hud, TheMiniMapMarksTheHerosProgress) {
    auto game = Launch().InRoom();
    SceneObject& parts = SpawnDescribed("Parts", Data::Parse(R"({"ProgressbarMiniMap": {},
        "children": {"Door": {"tag": "DoorMap", "position": [200, 0]}, "Marker": {}}})",
                                                             "parts"));
    game.Frames(1).The<ProgressbarMiniMap>().UpdateBar(100, &parts.Child("Marker"));
    EXPECT_EQ(parts.Child("Marker").LocalPosition().x, -219);
}

TEST(Hud, TheControlsCanBeBroughtInFromBelowTheScreen) {
    auto game = Launch().InRoom();
    const Vec2 usual = PixelOf(game, "ButtonJump");
    // Starts the controls 400 below their place; after the slide the button must be back at
    // exactly the same pixel.
    FindObject("Controls/Actions")->Move({0, -400});
    game.The<GUIManagerCustom>().EffectButton();
    EXPECT_EQ(PixelOf(game.Run(1.3s), "ButtonJump"), usual);
}
