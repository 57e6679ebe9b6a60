#pragma once

#include <array>
#include <string>

struct LevelLayout;

constexpr int timeChallengeCount = 50;

// One time tier: the limit for its star, and what that star pays the first time.
struct ListGiftChallenge {
    int timeMax = 0;
    int numberGold = 0;
};

// The loosest limit first.
using ChallengeTiers = std::array<ListGiftChallenge, 3>;

// What a time challenge asks for. It comes from the level's own text: its boxes and its `times:` line.
struct DataLevelChallenge {
    int level = 0;
    int numberBoxes = 0;
    float timeOut = 100;
    ChallengeTiers listGiftChallenge;

    static DataLevelChallenge Of(int level, const LevelLayout& layout);

    // -1 for a time that beats no tier.
    int StarsFor(float seconds) const;
};

std::string ChallengeScene(int level);
// The story's stars that open it.
constexpr int StarsToOpenChallenge(int level) { return level * 10; }
// 0 for one not won yet.
float BestChallengeTime(int level);
// "12.50"
std::string ClockText(float seconds);
