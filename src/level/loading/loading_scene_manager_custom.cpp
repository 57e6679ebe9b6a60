/*
 * Runs LoadingSetup before it hands on the base class's loading routine.
 */
#include "level/loading/loading_scene_manager_custom.h"

#include "engine/ui/label.h"

Routine LoadingSceneManagerCustom::LoadAsynchronously() {
    LoadingSetup();
    return LoadingSceneManager::LoadAsynchronously();
}
