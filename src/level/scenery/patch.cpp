/*
 * Lays out and paints rectangles tiled with a sprite. Stamp places one copy, Across and Upright
 * change only the area, and Draw works out which copies reach the visible part and paints a
 * portion of each.
 */
#include "level/scenery/patch.h"

#include "engine/render/painter.h"

namespace {

// Of a tile. Rounding must not begin another copy.
constexpr float sliver = 0.0001f;
constexpr float bottomRow = 0.005f;

Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

}  // namespace

Patch Patch::Stamp(Sprite sprite, Vec2 pivot, Vec2 scale) {
    const Vec2 unitsPerPixel = scale / pixelsPerUnit;
    const Rect tile{pivot + sprite.Box().min * unitsPerPixel, pivot + sprite.Box().max * unitsPerPixel};
    return {sprite, tile, Between(tile.min, tile.max)};
}

// The tile stays put, so cutting or widening does not shift the pattern. The result has no
// drawnDownTo, which must be set afterwards.
Patch Patch::Across(float left, float right) const {
    return {sprite, tile, {{left, area.min.y}, {right, area.max.y}}, tint};
}

Patch Patch::Upright(float bottom, float top) const {
    return {sprite, tile, {{area.min.x, bottom}, {area.max.x, top}}, tint};
}

void Patch::Draw(Painter& painter, const Rect& visible) const {
    if (drawnDownTo && *drawnDownTo < area.min.y) {
        const Rect below{{area.min.x, *drawnDownTo}, {area.max.x, area.min.y}};
        // This tile is 200 times as high as the strip, so the strip shows just the lowest 0.005 of
        // the sprite, drawn out.
        const Rect stretched{{tile.min.x, below.min.y},
                             {tile.max.x, below.min.y + below.Size().y / bottomRow}};
        Patch{sprite, stretched, below, tint}.Draw(painter, visible);
    }

    const Rect shown = area.Intersection(visible);
    if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) return;

    const Vec2 size = tile.Size();
    // In units of tiles: a tile from 0 to 2 with 1 to 5 shown gives 0.5 to 2.5, hence copies 0, 1
    // and 2, the first and last by half. A mirrored tile has a negative width, which swaps the
    // ends, and Between puts them back in order.
    const Rect tiles = Between((shown.min - tile.min) / size, (shown.max - tile.min) / size);
    const glm::ivec2 first(glm::floor(tiles.min + sliver));
    const glm::ivec2 end(glm::ceil(tiles.max - sliver));
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Vec2 index(column, row);
            const Rect copy{tile.min + size * index, tile.min + size * (index + 1.f)};
            painter.Portion(sprite, copy, tiles.Moved(-index).Intersection({{0, 0}, {1, 1}}), tint);
        }
    }
}
