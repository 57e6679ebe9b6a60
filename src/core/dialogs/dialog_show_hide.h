#pragma once

#include "engine/game_wide.h"
#include "engine/scene/component.h"

// The older form of pop-up. Its panel is its first child, it makes its own backdrop, and it counts the open
// ones in a stored setting.
class DialogShowHide : public Component {
public:
    static void Describe(Schema<DialogShowHide>& schema);

    static inline auto& Instance = GameWide<Ref<DialogShowHide>>();

    void ShowDialog();
    void ExitDialog();

    void OnCreate() override;
    void OnStart() override;

private:
    void SwitchOff();

    Ref<SceneObject> panel;
    Ref<SceneObject> shadown;
};
