#pragma once

#include <string>
#include <string_view>

#include "core/analytics/screen_instant.h"

// The game's analytics events. Reports rely on these names, empty parameter names included.
namespace AnalyticsManager {

// User properties, for SetUserLevel.
constexpr auto UserLevelWin = "level_win";
constexpr auto UserLevelLost = "level_lost";

void EventClickButton(std::string name, std::string parameter = "", int value = 0);
void EventShopCharacter(std::string name, std::string parameter, int value);
void GoldUseInWhere(const std::string& name, std::string parameter = "", int value = 0);

void EventLevelStart(int level);
void EventLevelUp(int stars, int level);
void EventLevelLost(int level);
void EventLevelWinChallenge(int level, int bestTime);
void EventTutorialBegin();
void EventTutorialComplete();

void SetUserLevel(std::string_view property, int level);
void LogScreen(std::string_view name);

// Tells both trackers of a screen: this one, and ScreenAnalytics.
void ReportScreen(std::string_view name);

}  // namespace AnalyticsManager
