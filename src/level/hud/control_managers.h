#pragma once

#include "engine/scene/singleton.h"

class Toggle;

// Stored as these numbers.
enum class ControlMode { Unchosen, Arrows, Joystick };

// The choice between arrow buttons and a joystick. Outside a level there are only the two toggles.
class ControlManagers : public Singleton<ControlManagers> {
public:
    static void Describe(Schema<ControlManagers>& schema);
    void OnStart() override { LoadMode(); }

    void LoadMode();
    void SwitchArrow() { Switch(ControlMode::Arrows); }
    void SwitchJoystick() { Switch(ControlMode::Joystick); }

private:
    void Switch(ControlMode mode);

    Ref<SceneObject> arrowBG, joystickBG;
    Ref<Toggle> toggleArrow, toggleJoystick;
};
