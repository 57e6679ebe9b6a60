#pragma once

#include <glm/glm.hpp>

// X runs to the right and y up. Angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;

Vec2 Rotated(Vec2 vector, float degrees);
float AngleOf(Vec2 vector);
// Of length one, or zero for the zero vector.
Vec2 Direction(Vec2 vector);
// A step towards the target that never overshoots it.
Vec2 MoveTowards(Vec2 from, Vec2 target, float step);
float MoveTowards(float from, float target, float step);

struct Rect {
    Vec2 min{}, max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    // From (0, 0), the bottom left corner, to (1, 1).
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    Rect Grown(Vec2 by) const { return {min - by, max + by}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

// Where the two axes and the origin of one space lie in another.
struct Transform {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    static Transform From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 Apply(Vec2 point) const { return origin + ApplyToDirection(point); }
    Vec2 ApplyToDirection(Vec2 direction) const { return x * direction.x + y * direction.y; }
    Rect Bounds(const Rect& area) const;
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    // A transform that flattens space has no inverse, and gives the one that only undoes its move.
    Transform Inverse() const;

    // First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        return {ApplyToDirection(inner.x), ApplyToDirection(inner.y), Apply(inner.origin)};
    }
    bool operator==(const Transform&) const = default;
};

// White unless told otherwise, so that as a tint it changes nothing.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromHex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

Color Mix(Color from, Color to, float fraction);
