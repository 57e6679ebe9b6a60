#pragma once

#include "engine/ui/control.h"

// An on-screen control that acts as soon as it is touched, and for as long as it is held.
class TouchButton : public Control {
public:
    static void Describe(Schema<TouchButton>& schema);

    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void OnFrame() override;
    std::vector<Action::Call> BoundCalls() const override;

private:
    Action onDown, whileHeld, onUp;
    Ref<SceneObject> glow;  // shown while it is held
};

// One direction of an axis. Of two opposite ones that are held, the later counts.
class TouchAxis : public TouchButton {
public:
    static void Describe(Schema<TouchAxis>& schema);

    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    std::vector<Action::Call> BoundCalls() const override { return onAxis.Calls(); }

private:
    float axisValue = 1;
    Action onAxis;  // gets the axis's new value
    Ref<TouchAxis> opposite;
};
