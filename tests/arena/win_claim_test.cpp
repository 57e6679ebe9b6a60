#include <gtest/gtest.h>

#include "arena/match/win_claim.h"

namespace {

TEST(WinClaim, StandsFromTheGoalAfterARaceThatAHeroCouldRunOrAtTheTimeOutFromInFront) {
    const WinClaim early{.raced = 10s, .secondsLeft = 100, .isAtGoal = true, .shortestRace = 20s};
    WinClaim late = early, elsewhere = early, behindAtTimeOut = early, aheadAtTimeOut = early;
    late.raced = 25s;
    elsewhere.isAtGoal = false;
    behindAtTimeOut.isAtGoal = false;
    behindAtTimeOut.secondsLeft = 1;
    behindAtTimeOut.claimant = {16, 10};
    behindAtTimeOut.mine = {16, 40};
    aheadAtTimeOut = behindAtTimeOut;
    aheadAtTimeOut.claimant.x = 41;
    WinClaim beforeTheRace;

    const std::pair<WinClaim, ClaimVerdict> cases[] = {
        {beforeTheRace, ClaimVerdict::Take},
        {early, ClaimVerdict::Hold},
        {late, ClaimVerdict::Take},
        {elsewhere, ClaimVerdict::Drop},
        {behindAtTimeOut, ClaimVerdict::Drop},
        {aheadAtTimeOut, ClaimVerdict::Take},
    };
    for (size_t row = 0; row < std::size(cases); ++row)
        EXPECT_EQ(Judge(cases[row].first), cases[row].second) << row;
}

}  // namespace
