/*
 * Plays timed challenge rooms in a launched game and checks the clock, stars, gold, records and
 * level menu. InChallenge loads the small room as a challenge level, and BreakBoth throws two
 * swords so far apart that the gap sets the finishing time. Results are read from stored values,
 * dialogs and the analytics log. Entering a room again on the same game keeps what earlier runs
 * stored, which the tests of repeated wins depend on.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/data/keys.h"
#include "kit/map/map_progress.h"
#include "level/challenge/challenge_ui_manager.h"
#include "level/challenge/challengen_menu.h"
#include "level/challenge/dialog_victory_challgenge.h"
#include "level/dialogs/dialog_fail.h"
#include "level/flow/game_events.h"
#include "level/hud/gui_manager_custom.h"
#include "meta/counters/counters.h"
#include "support/game.h"

namespace {

// The first time is the limit, the other three are the bounds for one, two and three stars: 25 s
// earns none, 10 s two and 2 s three.
constexpr auto twoBoxes =
    "times: 30 20 12 6\n"
    "..S....K..K...\n"
    "##############";

Game& InChallenge(Game& game, int level = 7) {
    return game.InRoom(twoBoxes, ChallengeScene(level), PlayMode::PlayChallengen);
}

Game Returning(StoredValues stored = {}) {
    stored.emplace_back("TutChallengeDone", 1);
    stored.emplace_back("RandomAdsPopup", "1000000");
    return Launch(stored);
}

// The second sword is thrown that long after the first.
Game& BreakBoth(Game& game, Seconds apart) { return game.Press("X").Run(apart).Press("X").Run(0.6s); }

}  // namespace

TEST(TimeChallenge, TheClockWaitsForTheFirstTouchAndStopsInThePause) {
    auto game = Returning();
    EXPECT_TRUE(InChallenge(game).Run(60s).Reads("0.00"));
    game.Press("Space").Run(2s).Press("P").Run(60s);
    EXPECT_NEAR(game.The<ChallengeUIManager>().TimeRun(), 2, 0.1f);
}

TEST(TimeChallenge, EachStarOfTheBestTimePaysOnce) {
    struct Run {
        Seconds time;
        int gold, stars;
        float best;
    };
    auto game = Returning({{"LevelLastChallenge", 3}});
    // Gold is a running total: 10 s earns two stars for 150, the slower 15 s changes neither gold
    // nor record, and 2 s adds only the third star's 150. The record lies about half a second
    // above the gap between the throws.
    for (const Run& run : {Run{25s, 0, 0, 25}, {10s, 150, 2, 10}, {15s, 150, 2, 10}, {2s, 300, 3, 2}}) {
        BreakBoth(InChallenge(game), run.time).Run(6s);
        EXPECT_EQ(game.Stored<int>("SumCoins"), run.gold);
        EXPECT_EQ(game.Stored<int>("BestTimeLevelChallenge 7"), run.stars);
        EXPECT_EQ(MapProgress::Stars("LevelChallenge 7"), run.stars);
        EXPECT_NEAR(game.Stored<float>("LevelChallenge 7"), run.best + 0.5f, 0.2f);
    }
    BreakBoth(InChallenge(game, 2), 1s).Run(6s);
    EXPECT_EQ(game.Stored<int>("LevelLastChallenge"), 7);
    EXPECT_EQ(game.Tap("LevelSelector.GoToLevel").Run(2s).Scene(), "Challgenen Mode");
}

TEST(TimeChallenge, TheGoldOfNewStarsIsStoredWithTheWinAndCountedWhenItHasFlown) {
    auto game = Returning({{"SumCoins", 5}});
    BreakBoth(InChallenge(game), 10s);
    EXPECT_EQ(game.Stored<int>("SumCoins"), 5 + 150);
    // BreakBoth ends 0.6 s after the second throw, when the win is already stored but the counter
    // on screen still shows the old 5.
    EXPECT_EQ(GUIManagerCustom::Instance().Gold(), 5);
    EXPECT_EQ(game.Run(5s).The<GUIManagerCustom>().Gold(), 5 + 150);
}

TEST(TimeChallenge, ADamagedRecordPaysNoStarThatWasNotWon) {
    // A negative time would beat every real one, and a NaN compares false with everything, so
    // neither may stand as the best; the real 25.5 s has to replace them.
    for (const float damaged : {-5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        auto game = Returning({{"LevelChallenge 7", damaged}});
        BreakBoth(InChallenge(game), 25s).Run(6s);
        EXPECT_EQ(game.Stored<int>("SumCoins"), 0) << damaged;
        EXPECT_NEAR(game.Stored<float>("LevelChallenge 7"), 25.5f, 0.2f);
        EXPECT_EQ(game.The<DialogVictoryChallgenge>().GetTimeBest(), -1);
    }
}

TEST(TimeChallenge, NoBoxWinsAfterTheTimeOutOrADeath) {
    auto game = Returning({{"SumCoins", 1000}});
    // The second sword leaves at 29.8 s and would need until about 30.3 s, so the limit of 30 s
    // passes while it flies.
    EXPECT_TRUE(BreakBoth(InChallenge(game), 29.8s).Reads("Time out!"));
    EXPECT_TRUE(game.Run(2s).Reads("Level : 7"));
    EXPECT_EQ(game.Die().Heard().TimesPlayed("Fail"), 1);
    EXPECT_FALSE(game.Shows<DialogVictoryChallgenge>());

    // Here the hero dies with the second sword in the air. The last box still breaks, bringing the
    // count to 0, but no win or record may follow.
    InChallenge(game).Press("X").Run(1s).Press("X").Die();
    EXPECT_EQ(game.The<ChallengeUIManager>().numberBoxes, 0);
    EXPECT_TRUE(game.Shows<DialogFail>()) << "a revive would go on with the clock stopped";
    EXPECT_FALSE(game.Shows<DialogVictoryChallgenge>());
    EXPECT_FALSE(game.FindStored("LevelChallenge 7"));
}

TEST(TimeChallenge, AWinCountsOnceAndStandsEvenOverAPit) {
    auto game = Returning().InRoom(
        "times: 30 20 12 6\n"
        "..S....K........\n"
        "#########....###",
        ChallengeScene(7), PlayMode::PlayChallengen);
    game.Press("X").Place({11, 6}).Run(8s);
    EXPECT_TRUE(game.Shows<DialogVictoryChallgenge>());
    EXPECT_FALSE(game.Shows<DialogFail>());

    Raise(GameItemsEvent{ItemsType::BoxChallenge, -1});
    EXPECT_EQ(std::ranges::count(game.TakeAnalytics(), "level_win_challenge", &online::AnalyticsEvent::name),
              1);
}

TEST(TimeChallenge, TheHintTakesTwoUnhurriedPressesAndNeverComesBack) {
    auto game = Launch();
    InChallenge(game).Press("Right", 1s).Press("Return").Press("Return").Run(1.1s);
    EXPECT_TRUE(game.Reads("0.00"));
    game.Tap("ChallengeTutorial.NextTutorials");
    EXPECT_FALSE(InChallenge(game.Relaunch()).FindButton("ChallengeTutorial.NextTutorials"));
}

TEST(TimeChallengeMenu, OpensOnTheLastWinsPageAndAsksTenStarsALevel) {
    StoredValues stored{{"LevelLast", 33}, {"LevelLastChallenge", 23}};
    // 32 levels with 3 stars make 96, too few for the 100 that level 10 asks but enough for the 10
    // of level 1.
    for (int level = 1; level <= 32; ++level) stored.emplace_back(Numbered("StarLevel", level), 3);
    auto game = Returning(stored).Load("Challgenen Mode").Run(2s);
    EXPECT_EQ(game.The<ChallengenMenu>().Page(), 2);

    game.Tap("Previous").Run(1s).Drag({300, 400}, {1000, 400}).Run(2s);
    EXPECT_TRUE(game.Tap("ChallengenMenu.LoadLevelChallenge", 10).Run(1s).Reads("You need 100"));
    EXPECT_EQ(game.Tap("ChallengenMenu.LoadLevelChallenge", 1).Run(2s).Scene(), "LevelChallenge 1");
    EXPECT_TRUE(game.Reads("0.00"));

    EXPECT_EQ(game.Load("Challgenen Mode").Press("Escape").Run(2s).Scene(), "WorldMap");
}

TEST(TimeChallengeMenu, ADamagedStarRecordCountsNoMoreThanALevelCanGive) {
    auto game =
        Returning({{"LevelLast", 4}, {"StarLevel1", 2}, {"StarLevel2", 2'000'000'000}, {"StarLevel3", -50}})
            .Load("Challgenen Mode")
            .Run(2s);
    // Level 1 gives its 2, level 2 is cut to 3 and the negative record counts 0, hence 5.
    EXPECT_EQ(ButtonStars::Instance().numberStar, 5);
    EXPECT_TRUE(game.Tap("ChallengenMenu.LoadLevelChallenge", 1).Run(1s).Reads("You need 10"));
}
