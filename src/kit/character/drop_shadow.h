#pragma once

#include "engine/scene/component.h"

// Lies on the floor under its parent, fainter and smaller with height, so that a landing can be judged.
class DropShadow : public Component {
public:
    void OnCreate() override { fullSize = Object().Scale(); }
    void OnLateFrame() override;

private:
    Vec2 fullSize{};
};
