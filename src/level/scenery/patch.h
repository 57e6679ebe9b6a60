#pragma once

#include <optional>

#include "engine/render/sprite.h"

class Painter;

// A rectangle papered with a sprite.
struct Patch {
    Sprite sprite;
    // Where one copy lies; the others adjoin it. With min.x beyond max.x the sprite is mirrored.
    Rect tile;
    Rect area;
    Color tint;
    // Its bottom row goes on down to here.
    std::optional<float> drawnDownTo;

    // One whole copy with its pivot on the point. A negative x scale mirrors it.
    static Patch Stamp(Sprite sprite, Vec2 pivot, Vec2 scale = {1, 1});

    // The same copies, repeated or cut off to fill that stretch.
    Patch Across(float left, float right) const;
    Patch Upright(float bottom, float top) const;

    void Draw(Painter& painter, const Rect& visible) const;
};
