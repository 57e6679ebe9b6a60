/*
 * Keeps the picture's size in pixels and derives the layout's scale and mapping from it.
 */
#include "engine/render/screen.h"

#include "engine/game_wide.h"

namespace {

glm::ivec2& size = GameWide(glm::ivec2(Screen::designSize));

// At 1920x720 the smaller ratio, 1, counts, so the layout is 1920x720 units.
float PixelsPerLayoutUnit() { return std::min(size.x / Screen::designSize.x, size.y / Screen::designSize.y); }

}  // namespace

glm::ivec2 Screen::Size() { return size; }

void Screen::SetSize(glm::ivec2 pixels) { size = glm::max(pixels, 1); }

float Screen::Aspect() { return float(size.x) / size.y; }

Vec2 Screen::LayoutSize() { return Vec2(size) / PixelsPerLayoutUnit(); }

Transform Screen::LayoutToPixels() {
    return Transform::From(Vec2(size) / 2.f, 0, Vec2(1, -1) * PixelsPerLayoutUnit());
}
