/*
 * Reports the start of a level to analytics, and offers a handler that clears the movement input.
 * Modes other than the normal one send a single click event, named for the arena or for
 * challenges, and log no screen.
 */
#include "level/hud/manager_ingame.h"

#include "core/analytics/analytics_manager.h"
#include "core/analytics/screen_analytics.h"
#include "core/data/keys.h"
#include "core/scenes/play_mode.h"
#include "engine/scene/schema.h"
#include "kit/input/input_manager.h"
#include "kit/level/game_manager.h"

void ManagerIngame::Describe(Schema<ManagerIngame>& schema) {
    schema.Handler("ResetControl", &ManagerIngame::ResetControl);
}

void ManagerIngame::OnStart() {
    if (currentPlayMode != PlayMode::PlayNormal)
        return AnalyticsManager::EventClickButton(IsArenaMatch() ? "map_arena" : "map_challenge");

    const std::string screen = ScreenInstant::Screen_Level_Normal;
    AnalyticsManager::EventClickButton("map_normal");
    AnalyticsManager::LogScreen(screen);
    // The screen is logged twice on purpose of detail: once under its plain name and once with the
    // level number added.
    AnalyticsManager::LogScreen(Numbered(screen + "_", GameManager::Instance().currentLevel));
    ScreenAnalytics::LogScreen(screen);
}

// An empty movement stands for no direction held.
void ManagerIngame::ResetControl() { InputManager::Instance().SetMovement({}); }
