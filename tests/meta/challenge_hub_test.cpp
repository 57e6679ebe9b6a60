/*
 * Plays the challenge hub and the golem dialog through their buttons and checks scenes, texts and
 * stored values. InHub opens the hub on the map, AtGolems goes on to the golem dialog, and
 * OutOfTickets arrives there with a chosen ticket date and purse. The picked golem and
 * currentPlayMode live outside the scene, so they outlast a scene change and are read here
 * directly.
 */
#include <gmock/gmock.h>

#include "meta/golem/dialog_boss_spirit.h"
#include "support/game.h"

namespace {

constexpr auto timeEntry = "DialogChallenge.LoadChallengeMode";
constexpr auto golemEntry = "DialogChallenge.LoadBossMaterialMode";
constexpr auto chooseGolem = "DialogBossSpirit.ShowPopupPlay";
constexpr auto refill = "DialogBossSpirit.ButtonBuyTicket";

Game InHub(int levelLast, StoredValues stored = {}) {
    stored.emplace_back("LevelLast", levelLast);
    return Launch(stored).Load("WorldMap").Run(1s).Tap("ButtonChallengeMode.ShowDialogChallenge").Run(0.6s);
}

Game AtGolems(StoredValues stored = {}) { return InHub(8, std::move(stored)).Tap(golemEntry).Run(0.6s); }

Game OutOfTickets(const std::string& since, int gold) {
    // With SetTicketChallenge at 1 and no ticket count stored, the dialog shows 0/2, unless the
    // date is from an earlier day and brings the refill.
    return AtGolems({{"SetTicketChallenge", 1}, {"DateTimeChallenge", since}, {"SumCoins", gold}});
}

TEST(ChallengeHub, EachEntryWaitsForItsLevel) {
    // LevelLast has to be one above the level in the notice: 5 is refused and 6 gets in, and for
    // the golems 7 and 8.
    EXPECT_TRUE(InHub(5).Tap(timeEntry).Run(0.2s).Reads("Completed Level 5"));
    EXPECT_EQ(InHub(6).Tap(timeEntry).Frames(1).Scene(), "LoadingScreenCustom");
    EXPECT_TRUE(InHub(7).Tap(golemEntry).Run(0.2s).Reads("Completed Level 7"));
    EXPECT_TRUE(AtGolems().Reads("2/2"));
    EXPECT_TRUE(InHub(8).Tap("DialogChallenge.LoadBossSpiritMode").Run(0.2s).Reads("Comming Soon"));
    EXPECT_THAT(InHub(2).Tap("GolemHelp").Run(0.6s).Texts(),
                testing::Contains(testing::StartsWith("1.The Golem")));
}

TEST(ChallengeHub, TheDirectWayFollowsTheRemoteLevel) {
    // An empty or unreadable remote value falls back to level 5. Reaching the level is enough
    // here, so LevelLast 9 passes a remote 9, while the hub's entries want one level more.
    const std::tuple<std::string, int, std::string> cases[] = {{"", 4, "Unlock at level 5"},
                                                               {"soon", 4, "Unlock at level 5"},
                                                               {"9", 8, "Unlock at level 9"},
                                                               {"9", 9, ""}};
    for (const auto& [remote, levelLast, notice] : cases) {
        auto game =
            Launch({{"LevelLast", levelLast}, {"LevelUnlockChallenge", remote}}).Load("WorldMap").Run(1s);
        game.Tap("ButtonChallengeMode.ShowChallengeMode").Run(0.2s);
        EXPECT_TRUE(notice.empty() ? game.Scene() == "LoadingScreenCustom" : game.Reads(notice)) << remote;
    }
}

TEST(GolemDialog, OffersOneGolemMoreThanWereBeatenAndLeadsToIt) {
    auto game = AtGolems({{"LevelBossChallenge", 1}});
    EXPECT_FALSE(game.FindButton(chooseGolem, 3));
    EXPECT_TRUE(game.Tap(chooseGolem, 2).Run(0.6s).Reads("Golem Challenge 2"));

    EXPECT_EQ(game.Tap("DialogBossSpirit.LoadLevelBoss").Frames(1).Scene(), "LoadingScreenCustom");
    EXPECT_EQ(DialogBossSpirit::bossChallenge, BossLevelChallenge::BossLevel2);
    EXPECT_EQ(currentPlayMode, PlayMode::PlayBossChallenge);

    // Coming back with the boss mode still set reopens the dialog and puts the mode back to
    // normal, so the next visit to the map shows no dialog.
    EXPECT_TRUE(game.Load("WorldMap", currentPlayMode).Run(1s).Shows<DialogBossSpirit>());
    EXPECT_EQ(currentPlayMode, PlayMode::PlayNormal);
    EXPECT_FALSE(game.Press("Escape").Load("WorldMap").Run(1s).Shows<DialogBossSpirit>());
}

TEST(GolemDialog, WithoutTicketsItSellsTwoOnce) {
    auto game = OutOfTickets("2026-01-05T08:00:00", 1200);
    EXPECT_TRUE(game.Tap(chooseGolem, 1).Run(0.6s).Reads("Out of tickets"));
    EXPECT_TRUE(game.Tap(refill).Reads("2/2"));
    EXPECT_FALSE(game.Reads("Out of tickets"));
    EXPECT_FALSE(game.FindButton(refill)->enabled);
    // The direct call gets past the disabled button. The 1200 gold would pay for two sales, so the
    // 600 left show that full tickets alone stop the second.
    game.The<DialogBossSpirit>().ButtonBuyTicket();
    EXPECT_EQ(game.Stored<int>("SumCoins"), 600);
}

TEST(GolemDialog, SellsNothingToThePoorOrAfterTheDailyRefill) {
    EXPECT_TRUE(OutOfTickets("2026-01-05T08:00:00", 599).Tap(refill).Reads("0/2"));

    auto game = OutOfTickets("2026-01-04T23:59:00", 600);
    EXPECT_TRUE(game.Reads("2/2"));
    EXPECT_FALSE(game.FindButton(refill)->enabled);
}

// Left open over midnight, the dialog gives the new day's tickets rather than selling them.
TEST(GolemDialog, LeftOpenOverMidnightItGivesTheNewDaysTickets) {
    // One pass taps the sale after midnight, the other reopens the pop-up. The gold is exactly the
    // price, so a sale would leave 0.
    for (const bool buys : {true, false}) {
        auto open = OutOfTickets("2026-01-05T08:00:00", 600);
        open.Tap(chooseGolem, 1).Run(0.6s);
        open.SetClock("2026-01-06T00:01:00");
        if (buys)
            open.Tap(refill);
        else
            open.Press("Escape").Run(0.6s).Tap(chooseGolem, 1).Run(0.6s);
        EXPECT_TRUE(open.Reads("2/2")) << buys;
        EXPECT_EQ(open.Stored<int>("SumCoins"), 600) << buys;
    }
}

}  // namespace
