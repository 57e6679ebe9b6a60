/*
 * Works out the vector, transform and colour operations that take more than a line in the header.
 * Zero lengths and flattened transforms are caught before they would divide by zero.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

Vec2 Rotated(Vec2 vector, float degrees) { return Transform::From({}, degrees).ApplyToDirection(vector); }

float AngleOf(Vec2 vector) { return glm::degrees(std::atan2(vector.y, vector.x)); }

Vec2 Direction(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec2{};
}

Vec2 MoveTowards(Vec2 from, Vec2 target, float step) {
    return glm::distance(from, target) <= step ? target : from + Direction(target - from) * step;
}

// The last step lands on the target exactly: from 0 to 10 in steps of 4 gives 4, 8, 10.
float MoveTowards(float from, float target, float step) {
    return std::abs(target - from) <= step ? target : from + std::copysign(step, target - from);
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Transform::Bounds(const Rect& area) const {
    const Vec2 size = area.Size();
    // Absolute values let turned or mirrored axes still add to the size: a 4 by 2 area turned by
    // 90 degrees gets bounds of 2 by 4.
    return Rect::Around(Apply(area.Centre()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Transform Transform::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return From(-origin);
    Transform inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // The move is undone in the inverse's own axes: for a scale of 2 and an origin of (6, 0) it is
    // (-3, 0).
    inverse.origin = inverse.ApplyToDirection(-origin);
    return inverse;
}

Color Mix(Color from, Color to, float fraction) {
    return {std::lerp(from.r, to.r, fraction), std::lerp(from.g, to.g, fraction),
            std::lerp(from.b, to.b, fraction), std::lerp(from.a, to.a, fraction)};
}
