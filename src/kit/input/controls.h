#pragma once

#include "engine/geometry.h"

// What the player asks of the hero in one frame.
struct Controls {
    static constexpr float downFrom = -0.4f;

    Vec2 movement{};  // from -1 to 1 on each axis
    // What has happened to the buttons since the frame before.
    bool jumpPressed = false, jumpReleased = false;
    bool shootPressed = false, actionPressed = false;

    bool HoldsDown() const { return movement.y < downFrom; }
};
