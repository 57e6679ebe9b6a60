/*
 * Turns what happens in the game into events, user properties and screen names for the analytics
 * service. The service is looked up anew at each call, so no reference to it is held between
 * calls. The button, shop and gold functions share one path, EventClickButton, which sends a
 * single parameter.
 */
#include "core/analytics/analytics_manager.h"

#include "core/analytics/screen_analytics.h"
#include "online/analytics.h"
#include "online/services.h"

using online::Analytics;

namespace AnalyticsManager {
namespace {

Analytics& Service() { return online::Services::Current().analytics; }

}  // namespace

void EventClickButton(std::string name, std::string parameter, int value) {
    Service().LogEvent(std::move(name), {{std::move(parameter), value}});
}

void EventShopCharacter(std::string name, std::string parameter, int value) {
    EventClickButton(std::move(name), std::move(parameter), value);
}

// The name is joined on without a separator: "_shop" gives gold_use_in_shop.
void GoldUseInWhere(const std::string& name, std::string parameter, int value) {
    EventClickButton("gold_use_in" + name, std::move(parameter), value);
}

void EventLevelStart(int level) {
    Service().LogEvent(Analytics::levelStart, {{Analytics::levelName, level}});
}

// The stars are sent as the score.
void EventLevelUp(int stars, int level) {
    Service().LogEvent(Analytics::levelUp, {{Analytics::score, stars}, {Analytics::levelName, level}});
}

void EventLevelLost(int level) { Service().LogEvent("level_lost", {{"", level}}); }

void EventLevelWinChallenge(int level, int bestTime) {
    Service().LogEvent("level_win_challenge", {{"", level}, {"", bestTime}});
}

void EventTutorialBegin() { Service().LogEvent(Analytics::tutorialBegin); }
void EventTutorialComplete() { Service().LogEvent(Analytics::tutorialComplete); }

// Each call also sets a fixed sign-up method. The level goes out as text.
void SetUserLevel(std::string_view property, int level) {
    Service().SetUserProperty(Analytics::signUpMethod, "Google");
    Service().SetUserProperty(property, std::to_string(level));
}

void LogScreen(std::string_view name) { Service().SetCurrentScreen(name, name); }

void ReportScreen(std::string_view name) {
    LogScreen(name);
    ScreenAnalytics::LogScreen(name);
}

}  // namespace AnalyticsManager
