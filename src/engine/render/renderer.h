#pragma once

#include "engine/render/painter.h"

// Draws the running game into one target.
class Renderer {
public:
    // Spares pixels where the processor fills them, unless told not to.
    explicit Renderer(RenderTarget& target, bool sparesPixels = true) : painter(target) {
        painter.sparesPixels = sparesPixels && target.FillsOnProcessor();
    }

    // Call before a step when frames are shown between steps.
    static void RememberPlaces();
    // Things are shown that share of the way from their remembered places to their present ones.
    void Draw(float progress = 1);
    int DrawCalls() const { return painter.DrawCalls(); }

private:
    Painter painter;
    int drawnScene = -1;
};
