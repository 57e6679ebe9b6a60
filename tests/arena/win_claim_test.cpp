#include <gtest/gtest.h>

#include "arena/match/win_claim.h"

namespace {

TEST(WinClaim, AWalkoverStandsFromAPlayerWhoCouldHaveWaitedInVain) {
    const WinClaim waited{.isWalkover = true, .claimantHasLoaded = true, .sinceSetOut = 20s};
    WinClaim soon = waited, neverLoaded = waited, sawMe = waited, raceBegun = waited;
    soon.sinceSetOut = 3s;
    neverLoaded.claimantHasLoaded = false;
    sawMe.wasSeenHere = true;
    raceBegun.raced = 1s;

    const std::pair<WinClaim, ClaimVerdict> cases[] = {
        {waited, ClaimVerdict::Take}, {soon, ClaimVerdict::Hold},      {neverLoaded, ClaimVerdict::Drop},
        {sawMe, ClaimVerdict::Drop},  {raceBegun, ClaimVerdict::Drop},
    };
    for (size_t row = 0; row < std::size(cases); ++row)
        EXPECT_EQ(Judge(cases[row].first), cases[row].second) << row;
}

TEST(WinClaim, StandsFromTheGoalAfterARaceThatAHeroCouldRunOrAtTheTimeOutFromInFront) {
    const WinClaim early{.raced = 10s, .secondsLeft = 100, .isAtGoal = true, .shortestRace = 20s};
    WinClaim late = early, elsewhere = early, behindAtTimeOut = early;
    late.raced = 25s;
    elsewhere.isAtGoal = false;
    behindAtTimeOut.isAtGoal = false;
    behindAtTimeOut.secondsLeft = 1;
    behindAtTimeOut.claimant = {16, 10};
    behindAtTimeOut.mine = {16, 40};
    WinClaim aheadAtTimeOut = behindAtTimeOut, weakerBossAtTimeOut = behindAtTimeOut;
    aheadAtTimeOut.claimant.x = 41;
    weakerBossAtTimeOut.claimant.bossHealth = 4;

    const std::pair<WinClaim, ClaimVerdict> cases[] = {
        {early, ClaimVerdict::Hold},          {late, ClaimVerdict::Take},
        {elsewhere, ClaimVerdict::Drop},      {behindAtTimeOut, ClaimVerdict::Drop},
        {aheadAtTimeOut, ClaimVerdict::Take}, {weakerBossAtTimeOut, ClaimVerdict::Take},
    };
    for (size_t row = 0; row < std::size(cases); ++row)
        EXPECT_EQ(Judge(cases[row].first), cases[row].second) << row;
}

}  // namespace
