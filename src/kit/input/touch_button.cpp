/*
 * Turns touches into bound actions, with a pressed look while held; TouchAxis adds a value that it
 * reports on press and release.
 */
#include "kit/input/touch_button.h"

#include "engine/scene/schema.h"

namespace {
constexpr float pressedScale = 0.92f;
}

void TouchButton::Describe(Schema<TouchButton>& schema) {
    schema.Extends<Control>()
        .Field("onDown", &TouchButton::onDown)
        .Field("whileHeld", &TouchButton::whileHeld)
        .Field("onUp", &TouchButton::onUp)
        .Field("glow", &TouchButton::glow);
}

void TouchButton::OnPress(const Pointer&) {
    Object().SetScale(pressedScale);
    if (glow) glow->SetActive(true);
    onDown();
}

void TouchButton::OnRelease(const Pointer&) {
    Object().SetScale(1);
    if (glow) glow->SetActive(false);
    onUp();
}

void TouchButton::OnFrame() {
    // A time scale of 0 silences a held button, though presses and releases still act.
    if (IsHeld() && Time::Scale() > 0) whileHeld();
}

std::vector<Action::Call> TouchButton::BoundCalls() const {
    // The held action stands in when nothing is bound to the press.
    return onDown.Calls().empty() ? whileHeld.Calls() : onDown.Calls();
}

void TouchAxis::Describe(Schema<TouchAxis>& schema) {
    schema.Extends<TouchButton>()
        .Field("axisValue", &TouchAxis::axisValue)
        .Required("onAxis", &TouchAxis::onAxis)
        .Field("opposite", &TouchAxis::opposite);
}

void TouchAxis::OnPress(const Pointer& pointer) {
    TouchButton::OnPress(pointer);
    onAxis(axisValue);
}

void TouchAxis::OnRelease(const Pointer& pointer) {
    TouchButton::OnRelease(pointer);
    // If left is held while right is pressed and let go, the axis returns to left's value instead
    // of 0.
    onAxis(opposite && opposite->IsHeld() ? opposite->axisValue : 0.f);
}
