/*
 * Checks the daily missions from the button on the map to the paid reward. OnTheMap fixes the day
 * and its missions, and AtMissions opens the dialog from there. A claimed row pays gold and counts
 * towards the chest, which opens after five claims, and the badge on the map has to agree with
 * what can be claimed. Relaunching shows which counts and rewards were really saved.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/data/connect_data.h"
#include "meta/missions/dialog_claim_reward.h"
#include "meta/missions/dialog_daily_mission.h"
#include "support/game.h"

namespace {

using testing::IsSupersetOf;

constexpr auto claimRow = "MissionChild.OnClickClaim";
constexpr auto claimMain = "MissionMain.OnClickClaim";
constexpr auto closeReward = "DialogClaimReward.OnClickClaim";

// On a day that asks for two levels, an arena match and a video. Level 15's booster has been shown.
Game OnTheMap(int levelLast, const StoredValues& progress = {}) {
    // NameMission0 is left out and reads as 0, the mission for levels. The date has to be today,
    // or launching would replace the missions and clear the progress.
    StoredValues stored{{"LevelLast", levelLast}, {"TimeSaveMission", "2026-01-05T08:00:00"},
                        {"NameMission1", 2},      {"NameMission2", 4},
                        {"NameMission3", 6},      {"OpenBosster4", 1}};
    stored.insert(stored.end(), progress.begin(), progress.end());
    return Launch(stored).Load("WorldMap").Run(1s);
}

Game AtMissions(const StoredValues& progress, int levelLast = 16) {
    return OnTheMap(levelLast, progress).Tap("Missions").Run(0.6s);
}

bool HasBadge() { return FindObject("Missions/Badge")->IsActive(); }

TEST(MissionsScreen, TheButtonAndItsBadgeWaitForLevelFifteen) {
    for (const int levelLast : {15, 16}) {
        const bool isOpen = levelLast == 16;
        // A reward is ready in both cases, so at level 15 only the lock can hide the badge.
        auto game = OnTheMap(levelLast, {{"NumMission0", 2}}).Tap("Missions").Run(0.3s);
        EXPECT_EQ(HasBadge(), isOpen);
        EXPECT_EQ(FindObject("Missions/Lock")->IsActive(), !isOpen);
        EXPECT_EQ(game.Shows<DialogDailyMission>(), isOpen);
        EXPECT_EQ(game.Reads("Completed Level 15"), !isOpen);
    }
}

TEST(MissionsScreen, ARowPaysOnceAndThenAsksForMore) {
    auto game = AtMissions({{"NumMission0", 3}});
    EXPECT_THAT(game.Texts(), IsSupersetOf({"Win Normal Level", "2 / 2", "Play Arena ", "0 / 1", "0 / 5"}));
    // The surplus win is cut from the stored count as well, so it cannot help towards the next
    // target.
    EXPECT_EQ(game.Stored<int>("NumMission0"), 2);
    EXPECT_FALSE(game.FindButton(claimMain)->enabled);

    // The purse starts empty, so what it holds now is the reward itself, drawn from 50 to 149.
    const int gold = game.Tap(claimRow).Run(0.6s).Stored<int>("SumCoins");
    EXPECT_THAT(gold, testing::AllOf(testing::Ge(50), testing::Lt(150)));
    EXPECT_THAT(game.Texts(), IsSupersetOf({Numbered("x", gold), std::to_string(gold)}));
    EXPECT_FALSE(HasBadge());

    // The first Escape closes only the reward and the second one the missions below it.
    EXPECT_FALSE(game.Press("Escape").Run(0.6s).Shows<DialogClaimReward>());
    EXPECT_FALSE(game.FindButton(claimRow)->enabled);
    EXPECT_FALSE(game.Press("Escape").Shows<DialogDailyMission>());

    game.Relaunch().Load("WorldMap").Run(1s).Tap("Missions").Run(0.6s);
    // After one claim the progress starts again at 0 and the target has grown from 2 to 4.
    EXPECT_THAT(game.Texts(), IsSupersetOf({"0 / 4", "1 / 5"}));
    EXPECT_EQ(game.Stored<int>("SumCoins"), gold);
    EXPECT_FALSE(game.Tap("Close").Shows<DialogDailyMission>());
}

TEST(MissionsScreen, TheFifthClaimOpensTheChestWhoseSpinOutlastsARestart) {
    // Four claims of another row are already stored, so this claim is the fifth.
    auto game = AtMissions({{"NumMission0", 2}, {"TimeCompleteMission1", 4}}).Tap(claimRow).Run(0.6s);
    EXPECT_TRUE(game.Tap(closeReward).Reads("5 / 5"));
    EXPECT_TRUE(HasBadge());
    // A copy and not a reference, because the chest and the restart change the profile it is
    // compared with.
    const MyProfile before = UtilsLocal::Cn->MyItem;

    game.Tap(claimMain).Run(1s);
    EXPECT_EQ(FindAll<ItemClaimReward>().size(), 3u);
    EXPECT_FALSE(game.Tap(closeReward).FindButton(claimMain)->enabled);
    EXPECT_FALSE(HasBadge());

    game.Relaunch();
    const MyProfile& after = UtilsLocal::Cn->MyItem;
    // Which booster the chest gives is left to chance, so only the sum over the three kinds can be
    // checked.
    const auto boosters = [](const MyProfile& of) {
        return of.NumBooster(1) + of.NumBooster(2) + of.NumBooster(3);
    };
    EXPECT_EQ(after.TicketArena, before.TicketArena + 2);
    EXPECT_EQ(after.FreeRound, before.FreeRound + 1);
    EXPECT_EQ(boosters(after), boosters(before) + 2);
    EXPECT_EQ(game.Stored<int>("TimeCompleteMain"), 1);
}

TEST(MissionsScreen, DamagedCountsOfferNothingThatWasNotDone) {
    // Taken at their word, these counts would be met without playing: -1 claims would ask for 0
    // levels and -2 chests for -5 claims. Two billion claims would ask for some four billion
    // levels, which is more than a 32-bit int holds and could wrap round to a low target.
    const StoredValues cases[] = {{{"NumMission0", -3}},
                                  {{"TimeCompleteMission0", -1}},
                                  {{"TimeCompleteMission0", 2'000'000'000}},
                                  {{"TimeCompleteMain", -2}, {"TimeCompleteMission1", 4}}};
    for (const StoredValues& damage : cases) {
        auto game = AtMissions(damage);
        SCOPED_TRACE(damage.front().first);
        EXPECT_FALSE(game.FindButton(claimRow)->enabled);
        EXPECT_FALSE(game.FindButton(claimMain)->enabled);
        EXPECT_FALSE(HasBadge());
        EXPECT_FALSE(game.Reads("-3 / 2"));
    }
}

TEST(MissionsScreen, TheChestHoldsMoreKindsOfBoosterLaterOn) {
    using enum TypeReward;
    const std::pair<int, std::set<TypeReward>> cases[] = {{16, {Booster1, Booster2, Booster3}},
                                                          {70, {Booster1, Booster2, Booster3, Booster4}}};
    constexpr int chests = 30;
    for (const auto& [levelLast, expected] : cases) {
        // Five claims for each of the 30 chests are stored at once, so the loop can open them one
        // after another.
        auto game = AtMissions({{"TimeCompleteMission0", 5 * chests}}, levelLast);
        std::set<TypeReward> drawn;
        for (int chest = 0; chest < chests; ++chest) {
            game.Tap(claimMain).Run(0.6s).Tap(closeReward);
            // The booster is the last reward of a chest.
            drawn.insert(UtilsLocal::Cn->ClaimRewards.back().Type);
        }
        // With 30 draws it is very unlikely that a kind is missed, and a kind that comes too early
        // fails the comparison too.
        EXPECT_EQ(drawn, expected);
        EXPECT_TRUE(game.Reads("0 / 5"));
    }
}

TEST(MissionsScreen, TheDevelopersButtonCountsAStep) {
    auto game = OnTheMap(16);
    game.The<DialogDailyMission>().Test();
    EXPECT_TRUE(game.Tap("Missions").Run(0.6s).Reads("1 / 2"));
}

TEST(MissionsScreen, ANewDayBeginsWithoutARestart) {
    auto game = OnTheMap(16, {{"NumMission0", 2}});
    // Loading the map is enough to notice the new day, so a game left running needs no restart.
    game.SetClock("2026-01-06T00:00:01").Load("WorldMap").Run(1s);
    EXPECT_FALSE(HasBadge());
    EXPECT_EQ(game.Stored<int>("NumMission0"), 0);
}

}  // namespace
