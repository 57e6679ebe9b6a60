#pragma once

#include "engine/geometry.h"

// What the player asks of the hero in one frame.
struct Controls {
    struct Button {
        bool pressed = false;
        bool released = false;
    };

    Vec2 movement{};  // from -1 to 1 on each axis
    Button jump, shoot, action;

    bool HoldsDown() const { return movement.y < -0.4f; }
};
