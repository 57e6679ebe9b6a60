/*
 * Holds a level's counters and derives the game's time scale from two pieces of state, the pause
 * flag and a stack of slowdowns. Events change that state, and each such change ends in
 * ApplyTimeScale, which works the scale out afresh. A pause therefore covers a slowdown without
 * losing it.
 */
#include "kit/level/game_manager.h"

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"

void GameManager::Describe(Schema<GameManager>& schema) {
    schema.Field("maximumLives", &GameManager::maximumLives)
        .Field("gameOverScene", &GameManager::gameOverScene)
        .Shown("Swords", &GameManager::Swords)
        .Shown("Coins", &GameManager::Coins)
        .Shown("Stars", &GameManager::Stars)
        .Shown("currentLevel", &GameManager::currentLevel)
        .Shown("isPlayerDead", &GameManager::isPlayerDead)
        .Shown("paused", &GameManager::paused);
}

void GameManager::OnCreate() {
    currentLives = maximumLives;
    Listen<LevelEvent>([this](const LevelEvent& event) { OnGameEvent(event); });
    Listen<TimeScaleEvent>([this](const TimeScaleEvent& event) {
        timeScales.push_back(event.scale);
        ApplyTimeScale();
    });
    Listen<TimeScaleReset>([this](const TimeScaleReset&) {
        // A reset with no slowdown left to end changes nothing.
        if (!timeScales.empty()) timeScales.pop_back();
        ApplyTimeScale();
    });
}

// A level that is left while paused or slowed must not leave the next scene so.
void GameManager::OnDestroy() { Time::SetScale(1); }

void GameManager::InitItem() {
    Coins = 0;
    Stars = 0;
    // With the offset of 2, build index 5 is level 3.
    currentLevel = Scenes::BuildIndex() - firstLevelOffset;
    Swords = startingSwords;
    isPlayerDead = false;
}

void GameManager::OnGameEvent(const LevelEvent& event) {
    if (event.type == LevelEventType::Pause) Pause(PauseKind::WithMenu);
    if (event.type == LevelEventType::UnPause) UnPause(PauseKind::WithMenu);
}

void GameManager::Pause(PauseKind) {
    // A second Pause event therefore acts as an UnPause.
    if (paused) return UnPause(PauseKind::WithMenu);
    paused = true;
    ApplyTimeScale();
}

void GameManager::UnPause(PauseKind) {
    paused = false;
    ApplyTimeScale();
}

void GameManager::ApplyTimeScale() const {
    // The pause wins, then the newest slowdown: after 0.5 and 0.2 the scale is 0.2, and one reset
    // brings back 0.5.
    Time::SetScale(paused ? 0 : timeScales.empty() ? 1 : timeScales.back());
}
