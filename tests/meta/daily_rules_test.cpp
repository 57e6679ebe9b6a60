/*
 * Checks the daily rules of missions and golem tickets below their screens, by calling
 * MissionController, MissionSlot and GolemTickets directly. Each test launches the game first,
 * because those calls work on its stored values, and the tests write and read the same values.
 * Relaunching after some hours moves the clock across midnight, which is what starts a new day.
 */
#include <gtest/gtest.h>

#include "core/data/keys.h"
#include "meta/golem/golem_tickets.h"
#include "meta/missions/mission_controller.h"
#include "meta/missions/mission_slot.h"
#include "support/game.h"

namespace {

// A day under way, whose first three slots hold these missions.
StoredValues Today(std::array<int, 3> missions) {
    // The date has to be the current day, or launching would draw new missions over the ones given
    // here.
    StoredValues stored{{"TimeSaveMission", "2026-01-05T08:00:00"}, {"NameMission3", 6}};
    for (int slot = 0; slot < 3; ++slot) stored.emplace_back(Numbered("NameMission", slot), missions[slot]);
    return stored;
}

}  // namespace

TEST(MissionProgress, AHappeningCountsOnlyForTheMissionOfTheDay) {
    using enum NameMission;
    for (const auto& [missions, counted] : {std::pair{std::array{0, 2, 4}, std::array{Level, Arena, Video}},
                                            {std::array{1, 3, 5}, std::array{Boss, Challenge, Gold}}}) {
        auto game = Launch(Today(missions));
        // Spin belongs to neither set of missions, so it has to leave all three slots at 0.
        for (const NameMission kind : {Level, Boss, Challenge, Arena, Video, Gold, Spin}) {
            MissionController::UpdateMission(kind);
            for (int slot = 0; slot < 3; ++slot) {
                EXPECT_EQ(MissionSlot{slot}.Progress(), kind == counted[slot]);
                // Without this reset a slot that has counted would still hold 1 when the next kind
                // is checked.
                MissionSlot{slot}.SetProgress(0);
            }
        }
    }
}

TEST(MissionProgress, SpendingCountsOnlyWhileFiftyGoldAreLeft) {
    auto game = Launch(Today({0, 2, 5}));
    // 49 comes first because progress is not reset in between: it must add 0, and 50 then adds 1.
    for (const int gold : {49, 50}) {
        Settings::SetInt("SumCoins", gold);
        MissionController::UpdateMissionGold();
        EXPECT_EQ(game.Stored<int>("NumMission2"), gold - 49);
    }
}

TEST(MissionProgress, TheTargetGrowsWithEachClaimAndFiveClaimsMakeTheMainMission) {
    struct Case {
        int wins, claims, mainClaims;
        bool claimable;
    };
    auto game = Launch(Today({0, 2, 4}));
    // The target is two wins for each claim made so far plus two more, so after one claim 3 wins
    // are too few and 4 are enough. The main mission wants five claims for each time it is paid:
    // after one payment 9 claims fall short of 10.
    for (const Case& row : {Case{1, 0, 0, false},
                            {2, 0, 0, true},
                            {3, 1, 0, false},
                            {4, 1, 0, true},
                            {0, 4, 0, false},
                            {0, 5, 0, true},
                            {0, 9, 1, false}}) {
        Settings::SetInt("NumMission0", row.wins);
        Settings::SetInt("TimeCompleteMission0", row.claims);
        Settings::SetInt("TimeCompleteMain", row.mainClaims);
        MissionController::Instance->UpdateNoti();
        EXPECT_EQ(MissionController::Instance->IsClaim, row.claimable) << row.wins << " " << row.claims;
    }
}

TEST(MissionProgress, MidnightOrAnUnreadableDateStartsANewDay) {
    auto game = Launch(Today({0, 2, 4})).Set("NumMission0", 1);
    EXPECT_EQ(game.Relaunch(13h).Stored<int>("NumMission0"), 1);
    EXPECT_EQ(game.Relaunch(1h).Stored<int>("NumMission0"), 0);
    // A new day draws one of two missions for each slot, so slot 1 holds 2 or 3, and halving gives
    // the slot again.
    for (int slot = 0; slot < MissionSlot::count; ++slot) EXPECT_EQ(MissionSlot{slot}.MissionId() / 2, slot);

    game.Set("NumMission0", 1).Set("TimeSaveMission", "soon");
    EXPECT_EQ(game.Relaunch().Stored<int>("NumMission0"), 0);
}

TEST(MissionProgress, ALevelWonAfterMidnightCountsForTheNewDay) {
    StoredValues stored = Today({0, 2, 4});
    stored.insert(stored.end(), {{"LevelLast", 3}, {"NumMission0", 1}});
    auto game = Launch(stored, {.now = "2026-01-05T23:59:50"}).InRoom("..S...G..\n#########", "Level 2");
    game.SetClock("2026-01-06T00:00:10").Press("Right", 2s).Run(2s);
    // The new day may draw mission 1 for this slot, and then a won level would not count and the
    // next check would mean nothing.
    ASSERT_EQ(MissionSlot{0}.MissionId(), 0) << "the new day asks for another mission";
    // Yesterday's win is dropped before the new one is added; were it kept, this would be 2.
    EXPECT_EQ(game.Load("WorldMap").Run(1s).Stored<int>("NumMission0"), 1);
}

TEST(GolemTickets, ComeBackOnceADay) {
    using namespace GolemTickets;
    auto game = Launch();
    const auto openDialog = [] {
        GrantOnce();
        RefillDaily();
        return Left();
    };
    EXPECT_EQ(openDialog(), 2);
    // One more than there are tickets, so the count has to stop at 0.
    for (int win = 0; win < 3; ++win) Spend();
    EXPECT_EQ(openDialog(), 0);

    game.Relaunch(14h);
    EXPECT_EQ(openDialog(), 2);
    Spend();
    // Opening the dialog again on the same day does not fill up a count that was partly used.
    EXPECT_EQ(openDialog(), 1);
}

TEST(GolemTickets, TwoCostSixHundredGold) {
    for (const auto& [gold, goldLeft, tickets] : {std::tuple{599, 599, 0}, {600, 0, 2}}) {
        auto game = Launch({{"SumCoins", gold}});
        GolemTickets::BuyRefill();
        EXPECT_EQ(game.Relaunch().Stored<int>("SumCoins"), goldLeft);
        EXPECT_EQ(GolemTickets::Left(), tickets);
    }
}
