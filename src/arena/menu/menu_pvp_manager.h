#pragma once

#include "core/scenes/play_mode.h"
#include "engine/scene/singleton.h"

class Button;
class Label;

// The arena's menu scene.
class MenuPVPManager : public Singleton<MenuPVPManager> {
public:
    static void Describe(Schema<MenuPVPManager>& schema);

    static inline PlayMode& PVPMode = currentPlayMode;

    void ButtonBack();
    // Each has its counter read the stored value again, and pop.
    static void UpdateButtonGold();
    static void UpdateButtonTicket();
    static void UpdateButtonCoinArena();

    void OnCreate() override { PVPMode = PlayMode::PVP; }
    void OnStart() override;

private:
    Routine AllowBackOnceConnected();

    Ref<SceneObject> iconLoading;
    Ref<Button> buttonBack;
};

// The world map's way into the arena.
class ButtonPVPMode : public Singleton<ButtonPVPMode> {
public:
    static void Describe(Schema<ButtonPVPMode>& schema);

    void LoadScenePVP();

    void OnStart() override;

private:
    Ref<SceneObject> iconLock;
    Ref<Label> textName;
};
