/*
 * Gathers control reports in one value, from which TakeControls hands out a frame's worth.
 */
#include "kit/input/input_manager.h"

#include "engine/scene/schema.h"

void InputManager::Describe(Schema<InputManager>& schema) {
    schema.Handler("SetMovement", &InputManager::SetMovement)
        .Handler("SetHorizontal", &InputManager::SetHorizontal)
        .Handler("SetVertical", &InputManager::SetVertical)
        .Handler("JumpButtonDown", &InputManager::JumpButtonDown)
        .Handler("JumpButtonUp", &InputManager::JumpButtonUp)
        .Handler("ShootButtonDown", &InputManager::ShootButtonDown)
        .Handler("ActionButtonDown", &InputManager::ActionButtonDown);
}

Controls InputManager::TakeControls() {
    // Movement stays, as a held control may report only its changes. Presses are cleared even
    // while input is off, so none turns up later.
    const Controls taken = std::exchange(controls, {.movement = controls.movement});
    return detectsInput ? taken : Controls{};
}
