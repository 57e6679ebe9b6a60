#pragma once

#include "core/scenes/loading_scene_manager.h"

// The loading screen as the game shows it: a caption and no progress.
class LoadingSceneManagerCustom : public LoadingSceneManager {
protected:
    Routine LoadAsynchronously() override;
};
