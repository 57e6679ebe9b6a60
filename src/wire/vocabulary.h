#pragma once

#include "wire/properties.h"

// Everything that the two devices of a match can say to each other. The relay and both devices drop what is
// not written here, so whoever reads a property or handles a call can rely on its type and its range.
namespace wire {

constexpr double mostHealth = 100'000;
constexpr double farthestPosition = 100'000;
constexpr double mostPoints = 1'000'000;
constexpr double mostItems = 1'000'000;
constexpr double longestName = 64;
constexpr double longestMatchSeries = 1'000'000;

// Of a player.
constexpr Key<bool> isPlayerReady{"IsPlayerReady"};
constexpr Key<bool> playerLoadedLevel{"PlayerLoadedLevel"};
constexpr Key<float> playerLives{"PlayerLives", -mostHealth, mostHealth};
constexpr Key<float> playerMaxLives{"PlayerMaxLives", 0, mostHealth};
constexpr Key<float> playerPosition{"PlayerPosition", -farthestPosition, farthestPosition};
constexpr Key<float> playerHealthBoss{"PlayerHealthBoss", -mostHealth, mostHealth};
constexpr Key<int> playerIdHero{"PlayerIDHero", 1, 8};
constexpr Key<int> playerPoint{"PlayerPoint", -mostPoints, mostPoints};
constexpr Key<int> playerCheckWin{"PlayerCheckWin", 0, 1000};
constexpr Key<int> playerCheckLose{"PlayerCheckLose", 0, 1000};
constexpr Key<int> maxItemSkill{"MaxItemSkill", 0, mostItems};
constexpr Key<int> avatarDefault{"AvatarDefault", 0, 9};
constexpr Key<int> score{"score", -mostPoints, mostPoints};
constexpr Key<int> scoreBonus{"scorebonus", -mostPoints, mostPoints};
constexpr Key<std::string> playerLevelHero{"PlayerLevelHero", 0, 4};
constexpr Key<std::string> playerLevelMap{"PlayerLevelMap", 0, 4};
constexpr Key<std::string> nameItemSkill{"NameItemSkill", 0, 8};
constexpr Key<std::string> facebookName{"FacebookName", 0, longestName};

// Of a room. The first two are given at its creation; the master client sets the third.
constexpr Key<int> creatorPoints{"C0", -mostPoints, mostPoints};
constexpr Key<int> randomMap{"RandomMap", 1, 7};
constexpr Key<float> startTime{"StartTime", 0, longestMatchSeries};

// Remote calls. Where there are arguments, the first is the sender's own actor number.
constexpr CallKey<int, int, float> throwSkill{"ThrowSkill"};  // item kind, damage
constexpr CallKey<> speedPotionActive{"SpeedPotionActive"};
constexpr CallKey<> holyWater{"HolyWater"};
constexpr CallKey<int> goodSkillProgressbar{"GoodSkillProgressbar"};
constexpr CallKey<int, float> slowPotionActive{"SlowPotionActive"};  // change of speed
constexpr CallKey<int, float> posion{"Posion"};                      // damage
constexpr CallKey<int> badSkillProgressbar{"BadSkillProgressbar"};
constexpr CallKey<int> remendyPotion{"RemendyPotion"};
constexpr CallKey<int> heathBarBossActive{"HeathBarBossActive"};
constexpr CallKey<int> sendPlayAgain{"SendPlayAgain"};
constexpr CallKey<> loadScene{"LoadScene"};

// Whether the game could have sent it.
bool AllowedForOneself(const Properties& changes);
bool AllowedForAnother(const Properties& changes);
bool AllowedForRoom(const Properties& changes);
bool AllowedAsRoom(const Properties& properties);
bool AllowedCall(const RemoteCall& call, int sender);

// Short enough for a card or a row, and plain text: UTF-8 without control characters or any that turn the
// direction of what follows.
bool IsPlainName(std::string_view text);
// As the arena's login form takes it, in letters.
constexpr int longestShownName = 14;
// A name for the score board: plain, and of one to so many letters.
bool IsShownName(std::string_view text);

}  // namespace wire
