/*
 * Changes scene in two steps: LoadScene notes the target and loads the loading screen, which shows
 * a tip as it starts and loads the target after a delay. The name is kept game-wide because it has
 * to outlast the scene that asked for it.
 */
#include "core/scenes/loading_scene_manager.h"

#include "base/log.h"
#include "core/data/constants.h"
#include "engine/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"

void LoadingSceneManager::Describe(Schema<LoadingSceneManager>& schema) {
    schema.Required("textTips", &LoadingSceneManager::textTips)
        .Field("LoadingText", &LoadingSceneManager::LoadingText)
        .Field("loadingTextValue", &LoadingSceneManager::loadingTextValue)
        .Field("LoadCompleteDelay", &LoadingSceneManager::LoadCompleteDelay);
}

void LoadingSceneManager::LoadScene(std::string_view name) {
    // Behind the loading screen there would be no way back.
    if (!Scenes::BuildIndexOf(name)) return Log::Error("There is no scene \"{}\" to load", name);
    // Set before the load, since StartLoading reads it when the loading screen starts.
    sceneToLoad = name;
    Scenes::Load(LoadingScreenSceneName);
}

void LoadingSceneManager::StartLoading() {
    ShowTips();
    // With no scene asked for, the tip still shows and the loading screen stays.
    if (!sceneToLoad.empty()) Run(LoadAsynchronously());
}

void LoadingSceneManager::ShowTips() {
    textTips->SetText(std::string("Tip: ") + Random::Pick(UtilsLocal::Tips));
}

Routine LoadingSceneManager::LoadAsynchronously() {
    // The scene before may have been left paused.
    co_await WaitUnscaled(LoadCompleteDelay);
    Scenes::Load(sceneToLoad);
}

void LoadingSceneManager::LoadingSetup() {
    if (LoadingText) LoadingText->SetText(loadingTextValue);
}
