#pragma once

#include "engine/scene/singleton.h"
#include "kit/input/controls.h"

// Gathers what the on-screen controls report, for the player's character to take.
class InputManager : public Singleton<InputManager> {
public:
    static void Describe(Schema<InputManager>& schema);

    // While it is off the character gets nothing, whatever is held.
    bool detectsInput = true;

    void SetMovement(Vec2 movement) { controls.movement = movement; }
    void SetHorizontal(float value) { controls.movement.x = value; }
    void SetVertical(float value) { controls.movement.y = value; }
    void JumpButtonDown() { controls.jumpPressed = true; }
    void JumpButtonUp() { controls.jumpReleased = true; }
    void ShootButtonDown() { controls.shootPressed = true; }
    void ActionButtonDown() { controls.actionPressed = true; }

    // Each press and release is handed out once.
    Controls TakeControls();

private:
    Controls controls;
};
