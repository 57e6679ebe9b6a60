/*
 * Turns a drag or held keys into a knob position and the movement for InputManager. Both end in
 * Push; followsKeys says whether OnFrame should keep pushing from the keys, and a drag or a
 * release switches that off.
 */
#include "kit/input/touch_joystick.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "kit/input/input_manager.h"

namespace {

// Shares of the range. A thumb seldom pushes all the way, or quite level.
constexpr float deadZone = 0.15f;
constexpr float fullSpeedFrom = 0.55f;

// Keeps the sign and stretches the span between the two limits to 0 to 1: a push of 0.35 gives
// 0.5, and 0.55 or more gives 1.
float Strength(float push) {
    return std::copysign(std::clamp((std::abs(push) - deadZone) / (fullSpeedFrom - deadZone), 0.f, 1.f),
                         push);
}

float Held(const std::vector<std::string>& keys) { return std::ranges::any_of(keys, Input::KeyHeld) ? 1 : 0; }

}  // namespace

void TouchJoystick::Describe(Schema<TouchJoystick>& schema) {
    schema.Extends<Control>()
        .Required("knob", &TouchJoystick::knob)
        .Field("range", &TouchJoystick::range)
        .Field("leftKeys", &TouchJoystick::leftKeys)
        .Field("rightKeys", &TouchJoystick::rightKeys)
        .Field("downKeys", &TouchJoystick::downKeys);
}

void TouchJoystick::OnCreate() {
    for (const auto& side : {leftKeys, rightKeys, downKeys})
        keys.insert(keys.end(), side.begin(), side.end());
}

void TouchJoystick::OnPress(const Pointer& pointer) {
    followsKeys = pointer.isKey;
    if (!followsKeys) OnDrag(pointer);
}

void TouchJoystick::OnDrag(const Pointer& pointer) {
    followsKeys = false;
    Push(ToLocal(pointer.position));
}

void TouchJoystick::OnRelease(const Pointer&) {
    followsKeys = false;
    Push({});
}

void TouchJoystick::OnFrame() {
    if (followsKeys) Push(range * Vec2(Held(rightKeys) - Held(leftKeys), -Held(downKeys)));
}

void TouchJoystick::Push(Vec2 offset) {
    // Holding left and down asks for more than the range, so it is shortened to about 0.71 of it
    // on each axis. Strength still makes that full speed sideways, while the plain vertical share
    // is enough for HoldsDown.
    const Vec2 within = MoveTowards({}, offset, range);
    knob->SetLocalPosition(within);
    InputManager::Instance().SetMovement({Strength(within.x / range), within.y / range});
}
