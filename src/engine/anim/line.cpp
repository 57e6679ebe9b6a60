/*
 * Draws a path as one filled quad for each two neighbouring points, so a single point draws
 * nothing.
 */
#include "engine/anim/line.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

void Line::Describe(Schema<Line>& schema) {
    schema.Extends<Drawable>().Field("points", &Line::points).Field("width", &Line::width);
}

void Line::SetPoint(std::size_t index, Vec2 point) {
    // A gap is filled with the new point: setting index 3 of an empty line puts it in all four
    // places.
    if (index >= points.size()) points.resize(index + 1, point);
    points[index] = point;
}

void Line::Draw(Painter& painter) {
    // The points are not relative to the object, so its own transform is left out.
    painter.transform = painter.space;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], to = points[i];
        const Vec2 side = Rotated(Direction(to - from), 90) * (width / 2);
        painter.Fill(std::array{from - side, to - side, to + side, from + side}, color);
    }
}
