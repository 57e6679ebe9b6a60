#include <gtest/gtest.h>

#include "arena/match/win_claim.h"

namespace {

TEST(WinClaim, AWalkoverStandsFromAPlayerWhoCouldHaveWaitedInVain) {
    const WinClaim waited{.isWalkover = true, .claimantHasLoaded = true, .sinceSetOut = 20s};
    WinClaim soon = waited, neverLoaded = waited, cameInTime = waited, cameLate = waited, raceBegun = waited;
    soon.sinceSetOut = 3s;
    neverLoaded.claimantHasLoaded = false;
    cameInTime.cameAfter = 3s;
    cameLate.cameAfter = 13s;
    raceBegun.raced = 1s;

    const std::pair<WinClaim, ClaimVerdict> cases[] = {
        {waited, ClaimVerdict::Take},     {soon, ClaimVerdict::Hold},     {neverLoaded, ClaimVerdict::Drop},
        {cameInTime, ClaimVerdict::Drop}, {cameLate, ClaimVerdict::Take}, {raceBegun, ClaimVerdict::Drop},
    };
    for (size_t row = 0; row < std::size(cases); ++row)
        EXPECT_EQ(Judge(cases[row].first), cases[row].second) << row;
}

TEST(WinClaim, StandsFromTheGoalAfterARaceThatAHeroCouldRunOrAtTheTimeOutFromInFront) {
    const WinClaim early{.raced = 10s, .secondsLeft = 100, .isAtGoal = true, .shortestRace = 20s};
    WinClaim late = early, elsewhere = early, behindAtTimeOut = early;
    late.raced = 25s;
    WinClaim leapt = late;
    leapt.courseHolds = false;
    elsewhere.isAtGoal = false;
    behindAtTimeOut.isAtGoal = false;
    behindAtTimeOut.secondsLeft = 1;
    behindAtTimeOut.claimant = {16, 10};
    behindAtTimeOut.mine = {16, 40};
    WinClaim aheadAtTimeOut = behindAtTimeOut, weakerBossAtTimeOut = behindAtTimeOut;
    aheadAtTimeOut.claimant.x = 41;
    weakerBossAtTimeOut.claimant.bossHealth = 4;

    const std::pair<WinClaim, ClaimVerdict> cases[] = {
        {early, ClaimVerdict::Hold},
        {late, ClaimVerdict::Take},
        {leapt, ClaimVerdict::Drop},
        {elsewhere, ClaimVerdict::Drop},
        {behindAtTimeOut, ClaimVerdict::Drop},
        {aheadAtTimeOut, ClaimVerdict::Take},
        {weakerBossAtTimeOut, ClaimVerdict::Take},
    };
    for (size_t row = 0; row < std::size(cases); ++row)
        EXPECT_EQ(Judge(cases[row].first), cases[row].second) << row;
}

// Places published by a hero, each at a moment of this device.
struct Sample {
    double game, network;
    float x;
};

bool Holds(const std::vector<Sample>& samples, bool isExcused = false) {
    constexpr float topSpeed = 30;
    PublishedCourse course(topSpeed);
    course.Begin(0, {});
    for (const Sample& sample : samples) {
        if (isExcused) course.Excuse();
        course.Follow(sample.x, {sample.game, sample.network});
    }
    return course.Holds();
}

// A run at the top speed, sampled twenty times a second, from that moment and place.
std::vector<Sample> RunFrom(double from, float at, double seconds) {
    std::vector<Sample> samples;
    for (double time = 0.05; time <= seconds; time += 0.05)
        samples.push_back({from + time, from + time, at + float(time * 30)});
    return samples;
}

TEST(PublishedCourse, HoldsForWhatAHeroCanRunAndNotForALeap) {
    EXPECT_TRUE(Holds(RunFrom(0, 0, 20)));
    // Back to a checkpoint after a fall, and on again.
    std::vector<Sample> fallen = RunFrom(0, 0, 5);
    fallen.push_back({5.1, 5.1, 20});
    std::ranges::copy(RunFrom(5.1, 20, 5), std::back_inserter(fallen));
    EXPECT_TRUE(Holds(fallen));
    // Held up on the line for a second, and then all at once.
    std::vector<Sample> bunched = RunFrom(0, 0, 3);
    for (const Sample& late : RunFrom(3, 90, 1)) bunched.push_back({4, 4, late.x});
    EXPECT_TRUE(Holds(bunched));
    // This device hung for three seconds while the other ran on.
    std::vector<Sample> hung = RunFrom(0, 0, 3);
    for (const Sample& meanwhile : RunFrom(3, 90, 3)) hung.push_back({3.1, 6, meanwhile.x});
    std::ranges::copy(RunFrom(6, 180, 1), std::back_inserter(hung));
    EXPECT_TRUE(Holds(hung));

    EXPECT_FALSE(Holds({{1, 1, 5}, {1.05, 1.05, 200}}));
    // It stood at the start for as long as the quickest race takes, then was at the goal.
    EXPECT_FALSE(Holds({{0.05, 0.05, 0}, {20, 20, 500}}));
    // Unless its connection, or this device's, was gone meanwhile.
    EXPECT_TRUE(Holds({{0.05, 0.05, 0}, {20, 20, 500}}, true));
}

}  // namespace
