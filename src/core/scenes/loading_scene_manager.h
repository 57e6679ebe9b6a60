#pragma once

#include <string>
#include <string_view>

#include "engine/game_wide.h"
#include "engine/scene/component.h"

class Label;

// The loading screen: it shows a tip for a moment, and goes on to the scene that was asked for.
class LoadingSceneManager : public Component {
public:
    static void Describe(Schema<LoadingSceneManager>& schema);

    static constexpr auto LoadingScreenSceneName = "LoadingScreenCustom";

    // The game's way to change scene. Of two calls in a row the second wins.
    static void LoadScene(std::string_view name);

    void ShowTips();

    void OnStart() override { StartLoading(); }

protected:
    virtual void StartLoading();
    virtual Routine LoadAsynchronously();
    // Puts up the caption.
    void LoadingSetup();

    static inline std::string& sceneToLoad = GameWide<std::string>();

    Ref<Label> textTips;
    Ref<Label> LoadingText;
    std::string loadingTextValue;
    Seconds LoadCompleteDelay = 0.5s;
};
