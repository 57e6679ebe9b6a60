#pragma once

#include "engine/ui/control.h"

// A stick that gives the input manager its movement. Its keys push the knob as a thumb would.
class TouchJoystick : public Control {
public:
    static void Describe(Schema<TouchJoystick>& schema);

    void OnCreate() override;
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer&) override;
    void OnFrame() override;

private:
    void Push(Vec2 offset);

    Ref<SceneObject> knob;
    float range = 64;  // of the knob, from the centre
    std::vector<std::string> leftKeys, rightKeys, downKeys;
    bool followsKeys = false;
};
