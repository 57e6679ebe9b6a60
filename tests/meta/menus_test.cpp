/*
 * Gathers smaller checks of the menus: the back key, sound switches, messages, the gold counter,
 * scene effects and developer tools. Most tests tap through the shipped scenes, while LoadFixture
 * builds a tiny scene from JSON where a part has to be seen by itself. Some of the state lies
 * outside any scene, such as the list of open dialogs, the finished flag of LoadJSON and the wish
 * to quit, so it is set or read directly.
 */
#include <gmock/gmock.h>

#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/audio/audio_output.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "meta/challenges/button_challenge_mode.h"
#include "meta/counters/gold_received_popup.h"
#include "meta/effects/developer_tools.h"
#include "meta/navigation/quit_game.h"
#include "services/settings/load_json.h"
#include "support/game.h"

namespace {

TEST(BackKey, ClosesOnePopUpEachHalfSecondThenLeavesTheMapAndAsksBeforeQuitting) {
    auto game = Launch().Load("WorldMap");
    for (const char* name : {"LevelDialog", "RateDialog", "SettingsDialog", "MessagesDialog"})
        FindObject(name)->Get<DialogManager>().ShowDialog();
    // Held for 1.2 s, the key closes a pop-up at once, after 0.5 s and after 1 s. That makes
    // three, newest first, and leaves the one opened first.
    game.Press("Escape", 1.2s).Run(1s);
    EXPECT_THAT(OpenDialogs::backKeyList, testing::ElementsAre(FindObject("LevelDialog")));

    // One dialog is still open and uses up this press, so the map stays and only the next key
    // leaves it.
    EXPECT_EQ(game.Press("B").Run(1s).Scene(), "WorldMap");
    EXPECT_EQ(game.Press("Escape").Run(1s).Scene(), "Menu");
    EXPECT_FALSE(game.Shows<DialogExitGame>());

    // The key is down longer than the half second after which it closed another pop-up above, yet
    // the question stays open and nothing quits before its button is tapped.
    game.Press("Escape", 1s);
    EXPECT_EQ(ManagerClickDialog::Instance().countClick, 1);
    EXPECT_FALSE(Device::WantsToQuit());
    game.Tap("DialogExitGame.ButtonQuitGame");
    EXPECT_TRUE(Device::WantsToQuit());
}

TEST(SoundSwitches, TheDialogAndTheHomeButtonShareThemAcrossLaunches) {
    auto game = Launch().Load("WorldMap").Tap("Settings").Run(1s);
    EXPECT_EQ(game.Heard().AudibleMusic(), "MusicMap");
    game.Tap("DialogSetting.ButtonMusic")
        .Tap("DialogSetting.ButtonSound")
        .Tap("ControlManagers.SwitchJoystick");
    EXPECT_EQ(game.Heard().AudibleMusic(), "");
    EXPECT_EQ(game.Stored<int>("ControlMode"), 2);

    game.Relaunch().Tap("ButtonSetting.ButtonToggle").Run(0.5s);
    EXPECT_EQ(game.Heard().AudibleMusic(), "");
    EXPECT_FALSE(FindObject("MusicSwitch")->Get<Toggle>().IsOn());
    game.Tap("ButtonSetting.ButtonMusic");
    EXPECT_EQ(game.Heard().AudibleMusic(), "MusicMenu");
    // A stored 0 means on and 1 means off, so the music just switched on reads 0 and the sound
    // still reads 1.
    EXPECT_EQ(game.Stored<int>("Music"), 0);
    EXPECT_EQ(game.Stored<int>("Sound"), 1);

    // The second tap folds the switches away again, and a folded button can no longer be found.
    game.Tap("ButtonSetting.ButtonToggle").Run(0.5s);
    EXPECT_FALSE(game.FindButton("ButtonSetting.ButtonMusic"));
}

TEST(Messages, TheBadgeShowsUntilTheNewestIsOpened) {
    auto game =
        Launch({{"MessagesNotif", "3"}, {"MessagesNotifLocal", 2}, {"MessagesContentNotif", "Hello"}});
    const auto showsBadge = [&] {
        game.Load("WorldMap");
        // Set by hand after the scene has loaded, so that the badge is judged as if the remote
        // values had arrived.
        LoadJSON::isDone = true;
        game.Frames(2);
        return FindObject("Messages/Badge")->IsActive();
    };
    EXPECT_TRUE(showsBadge());
    EXPECT_TRUE(game.Tap("ButtonMessages.ButtonClick").Run(1s).Reads("Hello"));
    EXPECT_FALSE(showsBadge());

    // Text that is no number counts as nothing new: no badge appears, and opening the messages
    // keeps the 3 already noted.
    game.Set("MessagesNotif", "many");
    EXPECT_FALSE(showsBadge());
    EXPECT_EQ(game.Tap("ButtonMessages.ButtonClick").Stored<int>("MessagesNotifLocal"), 3);
}

TEST(Counters, GoldFromAVideoReachesTheCounterWhenItsPopUpHasGone) {
    // The gold is raised only after the map has loaded, so the counter still shows 700 and the
    // pop-up can announce the difference of 100.
    auto game = Launch({{"SumCoins", 700}}).Load("WorldMap").Set("SumCoins", 800);
    GoldReceivedPopup::Instance().GetFreeVideo();
    EXPECT_TRUE(game.Run(2s).Reads("100"));
    EXPECT_TRUE(game.Reads("700"));
    // The pop-up covers the button, so it cannot be found until the pop-up has gone.
    EXPECT_FALSE(game.FindButton("Settings"));

    EXPECT_TRUE(game.Run(1.2s).Reads("800"));
    EXPECT_TRUE(game.FindButton("Settings"));
}

TEST(MenuEffects, EachBringsItsObjectWhereTheSceneSays) {
    auto game = Launch().LoadFixture(R"({
        "Moved": {"TweenCustom": {"typeSlice": "Move", "pos": [4, 2], "delayTime": 0.5}},
        "Grown": {"TweenCustom": {"typeSlice": "Scale", "pos": 3}},
        "Yard": {"position": [100, 0], "children": {
            "Stone": {"TestDemo": {"stone": ".", "listVct": [[0, 0], [0, 8], [6, 8], [6, 0]]}}}}})");
    game.The<TestDemo>().Test();

    game.Run(0.25s);
    // The delay of half a second has not passed yet, so the object has not moved.
    EXPECT_EQ(FindObject("Moved")->Position(), Vec2(0));
    // A cubic curve with these four control points is at height 6 in its middle: 8 * 3/8 + 8 *
    // 3/8. Going straight from point to point would lead up to 8.
    EXPECT_NEAR(FindObject("Stone")->Position().y, 6, 0.1);

    game.Run(1.5s);
    EXPECT_EQ(FindObject("Moved")->Position(), Vec2(4, 2));
    EXPECT_EQ(FindObject("Grown")->Scale(), Vec2(3));
    // The points count from the parent, so the last one, 6, ends at 100 + 6.
    EXPECT_EQ(FindObject("Stone")->Position(), Vec2(106, 0));
}

TEST(MapButtons, TheSparePartsWorkFromAnyScene) {
    auto game = Launch().LoadFixture(R"json({"Screen": {"Canvas": {}, "children": {
        "Go": {"extends": "Gui/GreenButton", "ButtonEvent": {}, "$onClick": "ButtonEvent.OnClickUpdateRank"}}}})json");
    game.Tap("Go");
    EXPECT_EQ(game.Stored<int>("NumPointArena"), 1200);
}

TEST(HomeScreen, ItsLinksReportTheirTaps) {
    auto game = Launch();
    for (const auto& [link, event] : {std::pair{"ButtonManager.ButtonRate", "button_rate"},
                                      {"ButtonManager.ButtonFacebook", "button_news"}}) {
        // Drops what was sent before, so that an event can only come from this tap.
        game.TakeAnalytics();
        game.Tap(link);
        const auto sent = game.TakeAnalytics();
        EXPECT_TRUE(std::ranges::any_of(sent, [&](const auto& sentEvent) { return sentEvent.name == event; }))
            << link;
    }
}

TEST(DeveloperTools, FillSlideCountAndUnlock) {
    // The mission is set after launching, because a launch without a stored date starts a new day
    // and draws its own. It has to match the MissionType of the tool below.
    auto game = Launch().Set("NameMission0", 1).LoadFixture(R"({
        "Dialog": {"position": [900, 40]},
        "Tools": {"Image": {"fillAmount": 0}, "ButtonChallengeMode": {},
                  "Test": {"StartDialog": "Dialog", "MissionType": 1, "image": "."}}})");
    // Inside a test the plain name Test means the base class from the testing library, so the
    // global one needs the colons.
    auto& tool = game.The<::Test>();
    tool.ShowStart();
    tool.OnClickUpdateMission();
    game.The<ButtonChallengeMode>().UnlockHeroes();

    EXPECT_EQ(game.Run(3s).Stored<int>("NumMission0"), 1);
    EXPECT_NEAR(tool.Get<Image>().fillAmount, 0.1, 0.01);
    EXPECT_EQ(FindObject("Dialog")->Position(), Vec2(0, 40));
    EXPECT_TRUE(UtilsLocal::Cn->Hero(7).IsUnlock);
}

TEST(MapButtons, DailyMissionsWaitForLevelSixteen) {
    for (int level : {15, 16}) {
        auto game = Launch({{"LevelLast", level}}).Load("WorldMap").Tap("ButtonEvent.OnClickDailyMission");
        EXPECT_EQ(game.Run(1s).Reads("Completed Level 15"), level == 15);
    }
}

}  // namespace
