/*
 * Plays small rooms drawn as text and checks what the pilot and the level inspections make of
 * them. Fly steers the hero through the given game up to a time limit and reports the win, the
 * stars, the deaths and the time. The Find functions look for faults in a loaded room, so InRoom
 * has to come first.
 */
#include "pilot/pilot.h"

#include <gmock/gmock.h>

#include "level/challenge/challenge_ui_manager.h"
#include "pilot/inspection.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

TEST(Pilot, FindsTheWayThatEachKindOfObstacleAsksFor) {
    // In the spring room the star and the goal stand on a wall 18 rows high: one row above,
    // sixteen joined in, and the row of the start itself.
    const std::map<std::string, std::string> rooms{
        {"a ferry that waits", R"(
a: - MovingPlatform.waitsForPlayer=true
.S............................................................*.G.
####.aaa...................................................1.#####)"},
        {"a spring", R"(
a: Z JumperCustom.JumpPlatformBoost=16
..........*.G.
.........#####
)" + fmt::format("{}", fmt::join(std::vector<std::string>(16, ".........#####\n"), "")) +
                         R"(.S....a..#####
##############)"},
        {"a portal and a hidden room", R"(
a: * in=R/Root
roof: yes
############################
........###.................
........###.................
.S...D..###..E...R..a.....G.
############################)"},
        {"an iron crate in a tunnel", R"(
roof: yes
####################
........######......
....................
.S........I....*..G.
####################)"},
    };
    for (const auto& [name, room] : rooms) {
        SCOPED_TRACE(name);
        auto game = Launch().InRoom(room);
        const Flight flight = Fly(game, {.limit = 60s});
        EXPECT_TRUE(flight.won);
        EXPECT_EQ(flight.stars, 1);
        EXPECT_THAT(flight.deaths, testing::IsEmpty());
    }
}

// The room has five boxes (K) on different heights and two swords (/) on the ground. The win alone
// is not enough: the box counter has to reach zero as well.
TEST(Pilot, FetchesSwordsToBreakEveryBoxOfATimeChallenge) {
    auto game = Launch().InRoom(R"(
times: 60 20 30 40
..................K...........
..............................
.K............................
.........====..............K..
..............................
.K.....S......../..../.....K..
##############################)",
                                "LevelChallenge 1", PlayMode::PlayChallengen);
    EXPECT_TRUE(Fly(game, {.limit = 60s}).won);
    EXPECT_EQ(ChallengeUIManager::Instance().numberBoxes, 0);
}

TEST(Pilot, GivesUpWhereThereIsNoWay) {
    auto game = Launch().InRoom(R"(
.S...............................G.
####...........................####)");
    const Flight flight = Fly(game, {.limit = 60s});
    EXPECT_FALSE(flight.won);
    // Giving up must come from finding no way, and not from running into the limit of 60 seconds.
    EXPECT_LT(flight.time, 10s);
}

TEST(Inspection, FindsWhatIsBuriedAndCheckpointsThatReviveIntoDanger) {
    auto game = Launch().InRoom(R"(
a: o up=-1
.S....a..o............w.....
############################
############################)");
    // up=-1 sinks the coin marked a into the ground. ElementsAre allows exactly one fault, so the
    // coin in the open must not be reported.
    EXPECT_THAT(FindThingsInTerrain(), ElementsAre(Field(&Fault::what, HasSubstr("Coin"))));
    EXPECT_THAT(FindUnsafeCheckpoints(game.InRoom("a: w flip\n.S..........a..!...\n###################")),
                ElementsAre(Field(&Fault::what, HasSubstr("Beetle"))));
}

TEST(Inspection, FindsAWellTooDeepToLeaveButNotARoomThatNobodyCanEnter) {
    // The well is depth rows deep: depth - 2 joined rows and the two beside the closed ~ pocket.
    // At 7 nothing may be reported, and at 12 just one fault, so the pocket never counts.
    const auto room = [](int depth) {
        return fmt::format(".S..................G..\n{}#####....#####~~~~#####\n#####....#####~~~~#####\n{}",
                           fmt::join(std::vector<std::string>(depth - 2, "#####....##############\n"), ""),
                           std::string(23, '#'));
    };
    auto game = Launch();
    EXPECT_THAT(FindDeadEnds(game.InRoom(room(7))), testing::IsEmpty());
    EXPECT_THAT(FindDeadEnds(game.InRoom(room(12))), testing::SizeIs(1));
}

}  // namespace
