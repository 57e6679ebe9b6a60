#pragma once

#include "engine/render/drawable.h"

// A line through points of the world or the canvas, wherever its object is.
class Line : public Drawable {
public:
    std::vector<Vec2> points;
    float width = 0.08f;

    static void Describe(Schema<Line>& schema);

    // Adds points as needed.
    void SetPoint(std::size_t index, Vec2 point);
    void Draw(Painter& painter) override;
};
