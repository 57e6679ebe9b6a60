/*
 * Checks the world map, its level dialog and the offers that follow a win, mostly by loading the
 * WorldMap scene over prepared stored values. OnMapAt launches such a game, BackFromWinning
 * imitates the return from a won level, and Reaches waits for a scene by name. Tests that change
 * stored values load the map again so that they take effect. WorldMapManager::isWin and
 * DialogQuest::level are static, which lets tests set or read them without holding an object.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "core/data/keys.h"
#include "core/dialogs/dialog_manager.h"
#include "core/scenes/loading_scene_manager.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_list.h"
#include "kit/map/map_progress.h"
#include "meta/counters/counters.h"
#include "meta/effects/developer_tools.h"
#include "meta/map/dialog_quest.h"
#include "meta/map/dialog_rate_game.h"
#include "meta/map/dialog_tutorials_arena.h"
#include "meta/map/world_map_manager.h"
#include "online/score_board.h"
#include "online/services.h"
#include "support/game.h"

namespace {

constexpr auto marker = "DialogQuest.ShowQuest";
constexpr auto start = "DialogQuest.ButtonStart";

// LevelLast is the level the player has reached: markers before it are open and the one after it
// is closed.
Game OnMapAt(int level, StoredValues stored = {}) {
    stored.emplace_back("LevelLast", level);
    return Launch(stored).Load("WorldMap");
}

// Both the level and the win flag must be set before the load, since the offer appears during the
// two seconds that follow. The flag stays set when no offer uses it up.
Game& BackFromWinning(Game& game, int level) {
    game.Set("LevelSelect", level);
    WorldMapManager::isWin = true;
    return game.Load("WorldMap").Run(2s);
}

// Returns as soon as the scene matches and gives false after 3 seconds, so callers assert it
// before tapping anything in that scene.
bool Reaches(Game& game, const std::string& scene) {
    return game.RunUntil([&] { return game.Scene() == scene; }, 3s);
}

TEST(WorldMap, ANewPlayerGoesFromTheHomeScreenThroughTheStoryIntoLevelOne) {
    auto game = Launch().Tap("ButtonPlayMenu.LoadScene");
    ASSERT_TRUE(Reaches(game, "WorldMap"));
    EXPECT_EQ(game.Stored<int>("LevelLast"), 1);
    EXPECT_FALSE(game.FindButton(marker, 2)->enabled);

    EXPECT_TRUE(game.Tap(marker, 1).Run(1s).Reads("Level 1"));
    ASSERT_TRUE(Reaches(game.Tap(start), "Level 1"));
    EXPECT_EQ(game.Stored<int>("LevelSelect"), 1);

    // The button is missing after 8.5 seconds and there after 9.5. Once it is tapped, the text
    // still shows 9.5 seconds later and is gone after 10.5.
    EXPECT_FALSE(game.Run(8.5s).FindButton("IntroDialog.ButtonNextStory"));
    EXPECT_TRUE(game.Run(1s).Tap("IntroDialog.ButtonNextStory").Run(9.5s).Reads("Once upon a time"));
    EXPECT_FALSE(game.Run(1s).Reads("Once upon a time"));
    EXPECT_FALSE(game.Load("Level 2").Run(1s).Reads("Once upon a time"));
}

// A retry, an ad on the way or a replay from the map goes straight into the level; the level's dialog tells
// it again.
TEST(WorldMap, TheStoryIsToldOnTheFirstStartOfLevelOneAndThenOnlyWhenAskedFor) {
    // Waits for the level or for an ad in the way, closes the ad, and then tells whether the story
    // begins within a second of arrival.
    const auto arriveInLevelOne = [](Game& game) {
        game.RunUntil([&] { return game.Scene() == "Level 1" || game.FindButton("AdCard.ButtonClose"); }, 5s);
        if (game.FindButton("AdCard.ButtonClose")) game.Press("Escape");
        return Reaches(game, "Level 1") && game.Run(1s).Reads("Once upon a time");
    };
    auto game = Launch().Tap("ButtonPlayMenu.LoadScene");
    ASSERT_TRUE(Reaches(game, "WorldMap"));
    // Before the first start there is no story button; it is offered further down, once level one
    // has been played.
    EXPECT_FALSE(game.Tap(marker, 1).Run(1s).FindButton("DialogQuest.ButtonStory"));
    EXPECT_TRUE(arriveInLevelOne(game.Tap(start)));

    // The lambda has already run one second, so 9 more make 10, past the 9.5 by which the button
    // appears. The 11 seconds after it outlast the rest of the story, which ends within 10.5.
    game.Run(9s)
        .Tap("IntroDialog.ButtonNextStory")
        .Run(11s)
        .Tap("PauseButton.TogglePause")
        .Run(1s)
        .Tap("Replay");
    EXPECT_FALSE(arriveInLevelOne(game));

    game.Tap("PauseButton.TogglePause").Run(1s).Tap("Map");
    ASSERT_TRUE(game.RunUntil([&] { return game.FindButton(marker, 1).has_value(); }, 8s));
    EXPECT_FALSE(arriveInLevelOne(game.Run(1s).Tap(marker, 1).Run(1s).Tap(start)));

    game.Tap("PauseButton.TogglePause").Run(1s).Tap("Map");
    ASSERT_TRUE(game.RunUntil([&] { return game.FindButton(marker, 1).has_value(); }, 8s));
    EXPECT_TRUE(game.Run(1s).Tap(marker, 1).Run(1s).FindButton("DialogQuest.ButtonStory"));
    EXPECT_TRUE(arriveInLevelOne(game.Tap("DialogQuest.ButtonStory")));
}

TEST(WorldMap, TheKeyboardAloneStartsTheCurrentLevelAndSkipsTheStory) {
    auto game = Launch().Press("Return");
    ASSERT_TRUE(Reaches(game, "WorldMap"));
    // The first Return opens the dialog of the current level, the second presses its start.
    ASSERT_TRUE(Reaches(game.Press("Return").Run(1s).Press("Return"), "Level 1"));

    // Escape ends the story but must not leave the level, and it clears the flag that asks for the
    // story.
    EXPECT_FALSE(game.Run(1s).Press("Escape").Run(1s).Reads("Once upon a time"));
    EXPECT_FALSE(DialogQuest::isLoadLevel1);
    EXPECT_EQ(game.Scene(), "Level 1");
}

TEST(WorldMap, OpensCentredOnTheCurrentLevelWithTheEarlierOnesOpen) {
    for (int level : {10, 21, 100, 168}) {
        auto game = OnMapAt(level, {{"StarLevel3", 2}});
        // The marker has to lie within one pixel of the middle of the view, x = 640.
        EXPECT_NEAR(game.FindButton(marker, level).value().pixel.x, 640, 1) << level;
        EXPECT_TRUE(game.FindButton(marker, level - 1).value().enabled);
        EXPECT_FALSE(game.FindButton(marker, level + 1).value().enabled);
        EXPECT_EQ(MapProgress::Stars("Level3"), 2);
    }
    // 176 is one past the last level, the state after everything is won, and level 175 must still
    // be open.
    EXPECT_TRUE(OnMapAt(176).FindButton(marker, 175).value().enabled);
}

TEST(WorldMap, ADamagedRecordOfTheLastLevelOpensItAtOnceAndLeadsOnlyToRealScenes) {
    for (const int levelLast : {2'000'000'000, -5}) {
        SCOPED_TRACE(levelLast);
        constexpr int damaged = 2'000'000'000;
        auto game = OnMapAt(levelLast, {{"StarLevel3", damaged}, {"StarLevel4", damaged}}).Run(1s);
        // A damaged star record counts as 3 at most, so levels 3 and 4 give 3 + 3 = 6. With -5 the
        // player stands before both of them and they add nothing.
        EXPECT_EQ(game.The<ButtonStars>().numberStar, levelLast > 4 ? 6 : 0);
        // 2,000,000,000 is brought down to the last level and -5 up to 1, and the marker found
        // there must start a scene that exists.
        const int shown = std::clamp(levelLast, 1, WorldMapManager::lastLevel);
        ASSERT_TRUE(Reaches(game.Tap(marker, shown).Run(1s).Tap(start), Numbered("Level ", shown)));
    }
    auto offered = OnMapAt(-5);
    EXPECT_FALSE(BackFromWinning(offered, -5).Reads("Level -5")) << "no level comes before the first";
    auto game = offered.Load("WorldMap").Run(1s);
    // Taken right before the bad load, so that the comparison below counts the one error it logs
    // and no earlier ones.
    const int errors = Log::ErrorCount();
    LoadingSceneManager::LoadScene("Level 176");
    EXPECT_EQ(game.Run(2s).Scene(), "WorldMap");
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_TRUE(game.Tap(marker, 1).Run(1s).Reads("Level 1")) << "the map answers as before";
}

TEST(WorldMap, StandsStillUntilItsLastPopUpCloses) {
    auto game = OnMapAt(10);
    const ScrollList& map = FindObject("Map")->Get<ScrollList>();
    game.Tap(marker, 10);
    // The settings now lie over the level dialog. Escape closes the settings alone, so the map
    // must stay locked until the level dialog is closed too.
    FindObject("SettingsDialog")->Get<DialogManager>().ShowDialog();
    EXPECT_FALSE(game.Run(1s).Press("Escape").Run(1s).Reads("Music"));
    EXPECT_FALSE(map.IsUsable());

    game.Tap("Close").Run(0.3s);
    const float before = map.Offset();
    const Vec2 onMarker = game.FindButton(marker, 10)->pixel;
    // The drag starts on a marker on purpose: moving 300 pixels to the left must scroll the map by
    // about as much and must not count as a tap that opens the level.
    game.Drag(onMarker, onMarker - Vec2(300, 0));
    EXPECT_NEAR(map.Offset(), before + 300, 25);
    EXPECT_FALSE(game.Shows<DialogQuest>());
    EXPECT_TRUE(game.FindButton(marker, 10)->enabled);
}

TEST(LevelDialog, AStarGateHoldsItsLevelBackUntilThePlayerHasEnough) {
    struct Case {
        int level, stars;
        std::string demand;
    };
    // Level 21 asks for 50 stars and level 41 for 100, while level 22 has no gate. The cases sit
    // on both sides of the limit for level 21 and one short of it for level 41.
    for (const auto& [level, stars, demand] :
         {Case{21, 49, "Earn 50"}, {21, 50, ""}, {41, 99, "Earn 100"}, {22, 0, ""}}) {
        // The level's own 3 stars must not count towards its gate. Otherwise 49 + 3 = 52 would
        // open level 21.
        StoredValues stored{{"StarLevel" + std::to_string(level), 3}};
        // Spreads the stars over the levels from 1 upwards, 3 at a time: 49 becomes sixteen levels
        // with 3 and a seventeenth with 1.
        for (int left = stars, each = 1; left > 0; left -= 3)
            stored.emplace_back("StarLevel" + std::to_string(each++), std::min(left, 3));

        auto game = OnMapAt(level, stored).Tap(marker, level).Run(1s);
        EXPECT_EQ(game.FindButton(start).has_value(), demand.empty()) << level << " with " << stars;
        EXPECT_TRUE(demand.empty() || game.Reads(demand));
    }
}

TEST(LevelDialog, TheDeveloperSwitchOpensAStarGate) {
    // No stars are stored, so without the switch the dialog would demand 50 here.
    auto game = OnMapAt(21);
    DebugMode::Instance().isDebug = true;
    EXPECT_TRUE(game.Tap(marker, 21).Run(1s).FindButton(start));
}

TEST(LevelDialog, OffersTheNextLevelOnlyAfterWinningTheNewest) {
    auto game = OnMapAt(5);
    // LevelLast is 5, so winning 3 is a replay: there is no offer and the flag stays set. Winning
    // 4 is the newest win and brings up level 5.
    EXPECT_FALSE(BackFromWinning(game, 3).Shows<DialogQuest>());
    EXPECT_TRUE(WorldMapManager::isWin);
    EXPECT_TRUE(BackFromWinning(game, 4).Reads("Level 5"));
    // The offer has used up the flag, so another load shows nothing.
    EXPECT_FALSE(game.Load("WorldMap").Run(2s).Shows<DialogQuest>());

    // The put-off time keeps the rating prompt from taking the place of the message expected
    // below.
    game.Set("LevelLast", 176).Set("SaveTimeLater", "2026-01-05T09:00:00");
    EXPECT_TRUE(BackFromWinning(game, 175).Reads("Coming Soon !"));
    EXPECT_FALSE(game.Shows<DialogQuest>());

    // 170 is shown first so that the refusal of 176 can be seen: the level must keep its earlier
    // value.
    game.The<DialogQuest>().ShowQuest(170);
    game.The<DialogQuest>().ShowQuest(176);
    EXPECT_EQ(DialogQuest::level, 170) << "Start would load a level that does not exist";
}

TEST(LevelDialog, ShowsEachLevelsOwnPictureAndNoAreasPostcard) {
    auto game = OnMapAt(175);
    auto& preview = FindObject("Preview")->Get<Image>();
    // The postcards are siblings of the preview, so they are looked up through its parent.
    SceneObject& view = *preview.Object().Parent();
    for (const int level : {1, 2, 25, 64, 100, 133, 175}) {
        game.The<DialogQuest>().ShowQuest(level);
        game.Run(0.5s);
        EXPECT_EQ(preview.sprite.Name(), "Preview.Level" + std::to_string(level));
        EXPECT_TRUE(preview.Object().IsActive());
        for (const char* postcard : {"Forest", "Desert", "Sky", "Waterfalls", "Castle", "Volcano"})
            EXPECT_FALSE(view.Child(postcard).IsActive()) << level << " " << postcard;
    }
    // The loop above opens the dialog for seven levels; this one makes sure that each level up to
    // the last has a picture.
    for (int level = 1; level <= WorldMapManager::lastLevel; ++level)
        EXPECT_TRUE(Sprite::Find("Preview.Level" + std::to_string(level))) << level;
}

TEST(LevelDialog, ALevelChosenBeforeTheOfferStaysAndOneCloseFreesTheMap) {
    // LevelSelect 4 with LevelLast 5 makes this a win of the newest level, so an offer of level 5
    // is due.
    auto game = OnMapAt(5, {{"LevelSelect", 4}});
    WorldMapManager::isWin = true;
    // The tap comes before the offer, and the two seconds give the offer time to appear. Level 3
    // must stay on screen, and one Close must be enough, so no second dialog may wait behind it.
    EXPECT_TRUE(game.Tap(marker, 3).Run(2s).Reads("Level 3"));
    EXPECT_TRUE(game.Tap("Close").Run(0.3s).FindButton(marker, 5)->enabled);
}

TEST(RatePrompt, TakesTheOffersPlaceOnceADayWhenPutOff) {
    // A put-off time that cannot be read counts as never put off, so the prompt appears.
    auto game = OnMapAt(6, {{"SaveTimeLater", "not a date"}, {"LinkStore", "https://store.example/game"}});
    EXPECT_TRUE(BackFromWinning(game, 5).Shows<DialogRateGame>());
    EXPECT_FALSE(game.Shows<DialogQuest>());
    // Putting the prompt off lets the offer of level 6 follow, and a second win on the same day
    // goes without the prompt.
    EXPECT_TRUE(game.Tap("DialogRateGame.ButtonLater").Run(1s).Reads("Level 6"));
    EXPECT_FALSE(BackFromWinning(game, 5).Shows<DialogRateGame>());

    // One second into a new day the prompt is due again.
    game.SetClock("2026-01-06T00:00:01");
    BackFromWinning(game, 5).Tap("DialogRateGame.ButtonRate");
    EXPECT_THAT(game.TakeOpenedLinks(), testing::ElementsAre("https://store.example/game"));
    EXPECT_EQ(game.Stored<int>("SaveRate"), 1);
    EXPECT_FALSE(game.Shows<DialogRateGame>());
}

TEST(ArenaHint, ComesOnceAtLevelElevenBeforeAnyOtherOffer) {
    auto game = OnMapAt(11);
    EXPECT_TRUE(BackFromWinning(game, 10).Shows<DialogTutorialsArena>());
    EXPECT_FALSE(game.Shows<DialogQuest>() || game.Shows<DialogRateGame>());
    EXPECT_TRUE(game.FindButton("Arena"));
    // Escape only dismisses the hint and must not open the arena behind it.
    EXPECT_FALSE(game.Press("Escape").Run(1s).FindButton("ArenaTicket"));
    EXPECT_FALSE(game.Load("WorldMap").Run(2s).Shows<DialogTutorialsArena>());

    // Even with its done mark taken back, the hint stays away at level 12: it belongs to level 11
    // alone.
    game.Set("LevelLast", 12).Set("TutorialsDoneArena", 0).Load("WorldMap").Run(2s);
    EXPECT_FALSE(game.Shows<DialogTutorialsArena>());
    EXPECT_TRUE(game.FindButton("ArenaTicket"));
}

TEST(WorldMap, RemoteSettingsUnlockOrResetOnlyAListedDevice) {
    // No device is listed yet, so the unlock settings must change nothing.
    auto game = OnMapAt(3, {{"Debug", "1"}, {"UnlockLevel", "1"}, {"MaxLevel", "30"}});
    EXPECT_EQ(WorldMapManager::GetLevelCurrent(), "Level3");

    game.Set("DeviceUniqueIdentifier", Device::Id()).Load("WorldMap");
    EXPECT_EQ(WorldMapManager::GetLevelCurrent(), "Level3") << "the secret is no name";
    // The list is separated by commas, and a device is matched by the name the score service uses
    // for it, not by Device::Id().
    game.Set("DeviceUniqueIdentifier", "other," + online::Services::Current().scores.Device())
        .Load("WorldMap");
    // MaxLevel 30 completes thirty levels, which makes 31 the current one.
    EXPECT_EQ(WorldMapManager::GetLevelCurrent(), "Level31");
    // A value that is neither 1 nor 0 leaves the progress as it was saved.
    game.Set("UnlockLevel", "soon").Relaunch().Load("WorldMap");
    EXPECT_EQ(WorldMapManager::GetLevelCurrent(), "Level31");

    game.Set("UnlockLevel", "0").Load("WorldMap");
    EXPECT_EQ(WorldMapManager::GetLevelCurrent(), "Level1");
    // The setting still says 0, yet the next load must not reset again, or the player could never
    // get past level one.
    MapProgress::Complete("Level1");
    game.Load("WorldMap");
    EXPECT_EQ(WorldMapManager::GetLevelCurrent(), "Level2");
}

}  // namespace
