#include "core/scenes/loading_scene_manager.h"

#include "base/log.h"
#include "core/data/constants.h"
#include "engine/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {
constexpr auto completeFadeTime = 0.1s;
}

void LoadingSceneManager::Describe(Schema<LoadingSceneManager>& schema) {
    schema.Required("textTips", &LoadingSceneManager::textTips)
        .Field("LoadingText", &LoadingSceneManager::LoadingText)
        .Field("loadingTextValue", &LoadingSceneManager::loadingTextValue)
        .Field("LoadingProgressBar", &LoadingSceneManager::LoadingProgressBar)
        .Field("LoadingAnimation", &LoadingSceneManager::LoadingAnimation)
        .Field("LoadingCompleteAnimation", &LoadingSceneManager::LoadingCompleteAnimation)
        .Field("LoadCompleteDelay", &LoadingSceneManager::LoadCompleteDelay);
}

void LoadingSceneManager::LoadScene(std::string_view name) {
    // Behind the loading screen there would be no way back.
    if (!Scenes::BuildIndexOf(name)) return Log::Error("There is no scene \"{}\" to load", name);
    sceneToLoad = name;
    Scenes::Load(LoadingScreenSceneName);
}

void LoadingSceneManager::StartLoading() {
    ShowTips();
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
    if (LoadingCompleteAnimation) LoadingCompleteAnimation->opacity = 0;
    if (LoadingProgressBar) LoadingProgressBar->Get<Image>().fillAmount = 0;
    if (LoadingText) LoadingText->SetText(loadingTextValue);
}

void LoadingSceneManager::LoadingComplete() {
    const auto fade = [this](const Ref<SceneObject>& part, float opacity) {
        if (part) Animate(*part, completeFadeTime).FadeTo(opacity).Unscaled();
    };
    if (LoadingCompleteAnimation) LoadingCompleteAnimation->SetActive(true);
    fade(LoadingProgressBar, 0);
    fade(LoadingAnimation, 0);
    fade(LoadingCompleteAnimation, 1);
}
