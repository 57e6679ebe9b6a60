#pragma once

#include "engine/geometry.h"

// The picture that the player sees. The interface is laid out for 1280x720, with the origin in the middle and
// y up; on a screen of another shape that layout grows wider or taller, and never shrinks.
namespace Screen {

constexpr Vec2 designSize{1280, 720};

// In pixels.
glm::ivec2 Size();
void SetSize(glm::ivec2 pixels);
float Aspect();

Vec2 LayoutSize();
// To pixels from the top left corner.
Transform LayoutToPixels();
inline Vec2 ToPixel(Vec2 layoutPoint) { return LayoutToPixels().Apply(layoutPoint); }
inline Vec2 ToLayout(Vec2 pixel) { return LayoutToPixels().Inverse().Apply(pixel); }

}  // namespace Screen
