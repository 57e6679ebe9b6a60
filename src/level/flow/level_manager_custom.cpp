/*
 * Picks the hero's template by the number selected in the profile, before the base level manager
 * sets itself up, and answers a death by taking a life, letting the camera rest for respawnDelay
 * and raising Respawn.
 */
#include "level/flow/level_manager_custom.h"

#include "core/data/connect_data.h"
#include "core/scenes/loading_scene_manager.h"
#include "kit/camera/camera_controller.h"
#include "kit/level/game_manager.h"

void LevelManagerCustom::OnCreate() {
    playerTemplate = Numbered("Player/Player", UtilsLocal::Cn->MyItem.HeroSelect);
    LevelManager::OnCreate();
}

void LevelManagerCustom::SetCurrentCheckpoint(CheckPoint& checkPoint) {
    if (debugSpawn != &checkPoint) LevelManager::SetCurrentCheckpoint(checkPoint);
}

void LevelManagerCustom::GotoLevel(std::string_view name) { LoadingSceneManager::LoadScene(name); }

Routine LevelManagerCustom::SoloModeRestart() {
    GameManager& game = GameManager::Instance();
    // With a maximum of 0 there is no life count: the test stops there and currentLives stays
    // untouched.
    if (game.maximumLives > 0 && --game.currentLives <= 0) {
        Raise(LevelEvent{LevelEventType::GameOver});
        if (!game.gameOverScene.empty()) GotoLevel(game.gameOverScene);
    }

    CameraController::Instance().followsPlayer = false;
    co_await Wait(respawnDelay);
    CameraController::Instance().followsPlayer = true;
    Raise(LevelEvent{LevelEventType::Respawn});
}
