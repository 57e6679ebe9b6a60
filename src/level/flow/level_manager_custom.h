#pragma once

#include "kit/level/level_manager.h"

// Brings in the hero that the player has selected. Coming back after a death is left to the revive.
class LevelManagerCustom : public Singleton<LevelManagerCustom, LevelManager> {
public:
    void SetCurrentCheckpoint(CheckPoint& checkPoint) override;
    void GotoLevel(std::string_view name);

    void OnCreate() override;

private:
    void OnPlayerKilled() override { Run(SoloModeRestart()); }
    Routine SoloModeRestart();
};
