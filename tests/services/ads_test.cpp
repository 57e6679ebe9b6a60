/*
 * Plays rewarded videos, interstitials and the banner inside a simulated game, then checks what
 * the player and the analytics get to see. A test launches its own game, asks RewardedVideo or
 * AdsManager for an ad, lets game time pass, and in most cases closes the ad card by a button or
 * the back key. The outcome is read from stored values, screen text, reported events and the time
 * scale.
 */
#include "online/ads.h"

#include <gmock/gmock.h>

#include "level/dialogs/dialog_revive_player.h"
#include "meta/missions/mission_controller.h"
#include "meta/missions/mission_slot.h"
#include "online/services.h"
#include "services/ads/ads_manager.h"
#include "services/ads/rewarded_video.h"
#include "support/game.h"

using testing::ElementsAre;

namespace {

// Long enough for a rewarded video to pay out; one closed after 4 s counts as cancelled.
constexpr auto wholeVideo = 5.1s;

online::Ads& Provider() { return online::Services::Current().ads; }

std::vector<std::string> AdEvents(Game& game) {
    std::vector<std::string> names;
    for (const auto& event : game.TakeAnalytics()) {
        // Other events are left out, so that a test can compare the ad events as an exact, ordered
        // list.
        if (event.name.starts_with("ads_")) names.push_back(event.name);
    }
    return names;
}

Game OnTheMap(StoredValues stored = {}) {
    stored.insert(stored.end(), {{"SumCoins", 40}, {"LevelLast", 3}});
    return Launch(stored).Load("WorldMap").Run(1s);
}

}  // namespace

TEST(RewardedVideo, FreeGoldIsStoredOnceAsAWholeVideoEndsAndShownHalfASecondLater) {
    auto game = OnTheMap();
    RewardedVideo::Instance().ShowVideo(TypeVideo::FreeGold, "gold_free");
    // The launch gives 40 coins and the video adds 100, already stored before the ad is closed.
    EXPECT_EQ(game.Run(wholeVideo).Stored<int>("SumCoins"), 140);
    game.Tap("Done").Run(0.3s);
    EXPECT_FALSE(game.Reads("140"));
    // At 0.7 s after the tap the label has caught up, and the stored sum has not grown a second
    // time.
    EXPECT_EQ(game.Run(0.4s).Stored<int>("SumCoins"), 140);
    EXPECT_TRUE(game.Reads("140"));
    EXPECT_THAT(AdEvents(game), ElementsAre("ads_call_reward_gold_free", "ads_reward_show_gold_free"));

    RewardedVideo::Instance().ShowVideo(TypeVideo::FreeGold, "gold_free");
    EXPECT_TRUE(game.Run(4s).Tap("AdCard.ButtonClose").Run(0.6s).Reads("Video was canceled!"));
    EXPECT_EQ(game.Run(2s).Stored<int>("SumCoins"), 140);
}

TEST(RewardedVideo, EachKindPaysItsOwnAndAllCountForTheMission) {
    auto game = OnTheMap();
    const MissionSlot slot{2};
    game.Set("NameMission2", static_cast<int>(NameMission::Video));
    int doubled = 0;
    AdsManager::Instance().Listen<DoublePrizeEarned>([&](const auto&) { ++doubled; });

    for (TypeVideo kind : {TypeVideo::Spin, TypeVideo::Empty}) {
        RewardedVideo::Instance().ShowVideo(kind, "menu");
        game.Run(wholeVideo).Press("Escape", 0.2s).Run(2s);
    }
    // Just one of the two kinds raises this event, while the mission counts both and neither pays
    // coins.
    EXPECT_EQ(doubled, 1);
    EXPECT_EQ(slot.Progress(), 2);
    EXPECT_EQ(game.Stored<int>("SumCoins"), 40);
    EXPECT_EQ(game.Scene(), "WorldMap") << "the back key closes the ad and nothing else";
}

TEST(RewardedVideo, RevivesTheHeroWhileTheLevelStandsStill) {
    auto game = Launch().InLevel(1);
    game.Die().Tap("DialogRevivePlayer.ButtonShowVideo").Frames(2);
    // Read while the ad is up; game time must not move at all in the 5.1 s that follow, hence the
    // exact comparison.
    const double shownAt = Time::Now();
    game.Run(wholeVideo);
    EXPECT_EQ(Time::Now(), shownAt);

    game.Tap("Done").Run(3s);
    EXPECT_GT(game.HeroHealth(), 0);
    EXPECT_FALSE(game.Shows<DialogRevivePlayer>());
}

TEST(RewardedVideo, IsUnavailableUntilTheLastUnitLoads) {
    auto game = OnTheMap({{"AdsReward", "house,no-fill"}});
    RewardedVideo::Instance().ShowVideo(TypeVideo::Empty, "menu");
    EXPECT_FALSE(game.Run(0.5s).Reads("Video Unavailable!"));
    RewardedVideo::Instance().ShowVideo(TypeVideo::FreeGold, "gold_free");
    EXPECT_TRUE(game.Run(0.5s).Reads("Video Unavailable!"));

    // With the network off, even a unit that would fill stays unloaded; about a second after the
    // network returns, one is ready.
    game.Set("AdsReward", "no-fill,house").Network(false);
    EXPECT_FALSE(game.Run(3s).The<AdsManager>().IsRewardReady());
    EXPECT_TRUE(game.Network(true).Run(1.1s).The<AdsManager>().IsRewardReady());
}

TEST(Interstitial, TheWaterfallMovesDownItsListAndNeverBack) {
    auto game = OnTheMap({{"AdsPopup", "no-fill,no-fill,third"}, {"RandomAdsPopup", "1"}}).Run(2s);
    EXPECT_EQ(Provider().interstitial.Unit(), "third");
    AdsManager::Instance().ShowInterstitial("menu");
    game.Run(1s).Tap("AdCard.ButtonClose").Run(10s);

    // This call is reported without a show event, as the list does not start over after its last
    // unit.
    AdsManager::Instance().ShowInterstitial("restart");
    EXPECT_THAT(AdEvents(game),
                ElementsAre("ads_popup_call_menu", "ads_popup_show_menu", "ads_popup_call_restart"));
}

TEST(Interstitial, ShowsOneTimeInSoMany) {
    // The setting is the number of chances per ad: 4 gives about 50 of 200, while 0 shows the ad
    // at each chance.
    for (const auto& [setting, expected] : {std::pair{"", 100}, {"4", 50}, {"0", 200}}) {
        auto game = Launch({{"RandomAdsPopup", setting}});
        int shown = 0;
        for (int chance = 0; chance < 200; ++chance) {
            game.Frames(2).The<AdsManager>().ShowInterstitial("menu");
            shown += Provider().interstitial.IsShowing();
            // Closed at once, so that the next round does not count the same ad again.
            Provider().interstitial.Close();
        }
        // For independent draws at one in 2 the standard deviation is about 7, so 20 leaves nearly
        // three of them.
        EXPECT_NEAR(shown, expected, 20) << setting;
    }
}

TEST(Interstitial, ALevelThatLoadsBeneathItWaitsAndThenRuns) {
    auto game = Launch({{"RandomAdsPopup", "1"}}).InLevel(1);
    game.Press("P").Run(1s).Tap("LevelSelector.RestartLevel").Run(4s);
    EXPECT_EQ(Time::Scale(), 0);

    game.Tap("Done").Run(5s);
    EXPECT_EQ(game.Scene(), "Level 1");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Interstitial, ClosedJustAsAPausedLevelIsLeftDoesNotStopTheNextScene) {
    auto game = Launch({{"RandomAdsPopup", "1"}}).InRoom().Run(2s).Press("P");
    AdsManager::Instance().ShowInterstitial("pause");
    ASSERT_TRUE(game.Frames(1).FindButton("AdCard.ButtonClose"));
    // The key goes down over the paused level and comes up in the next scene, so the closing of
    // the ad straddles the change of scene.
    game.Key("Escape", true).Load("WorldMap").Key("Escape", false).Frames(2);
    ASSERT_FALSE(game.FindButton("AdCard.ButtonClose"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Ads, NoneShowsOrIsReportedOffThePhone) {
    auto game = Launch({{"RandomAdsPopup", "1"}}, {.onDesktop = true}).Run(1s);
    RewardedVideo::Instance().ShowVideo(TypeVideo::FreeGold, "gold_free");
    AdsManager::Instance().ShowInterstitial("menu");
    EXPECT_FALSE(Provider().FullScreen());
    EXPECT_THAT(AdEvents(game), testing::IsEmpty());
}

TEST(Banner, ShowsWithoutStoppingTheGame) {
    auto game = Launch();
    game.The<AdsManager>().RequestBanner();
    game.Frames(2).The<AdsManager>().ShowBanner();
    EXPECT_TRUE(game.Frames(2).Reads("News from Quillbrook"));
    EXPECT_EQ(Time::Scale(), 1);

    game.The<AdsManager>().HideBanner();
    EXPECT_FALSE(game.Frames(2).Reads("News from Quillbrook"));
}
