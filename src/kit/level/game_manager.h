#pragma once

#include "engine/scene/singleton.h"
#include "kit/level/level_event.h"

enum class PauseKind { WithMenu, WithoutMenu };

// A level's counters, its pause and its speed.
class GameManager : public Singleton<GameManager> {
public:
    static void Describe(Schema<GameManager>& schema);

    static constexpr int startingSwords = 3;
    // A level's number is its scene's build index less this.
    static constexpr int firstLevelOffset = 2;

    int Swords = startingSwords;
    int Coins = 0;  // picked up here, and not yet added to the player's gold
    int Stars = 0;
    int currentLevel = 0;
    bool isPlayerDead = false;

    int maximumLives = 0;  // 0 counts no lives
    int currentLives = 0;
    std::string gameOverScene;

    bool paused = false;

    // The counters as at the start of a level.
    void InitItem();

    // Pausing a paused game lets it go on.
    virtual void Pause(PauseKind kind);
    virtual void UnPause(PauseKind kind);

    void OnCreate() override;
    void OnDestroy() override;

protected:
    virtual void OnGameEvent(const LevelEvent& event);

private:
    void ApplyTimeScale() const;

    std::vector<float> timeScales;
};
