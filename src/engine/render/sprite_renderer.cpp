/*
 * Draws a sprite at its own size, or stretched, sliced or tiled to a given one.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

void Read(const Data& data, SpriteRenderer::Mode& mode) {
    // The names must stand in the order of Mode's values.
    mode = SpriteRenderer::Mode(ReadChoice(data, {"Stretched", "Sliced", "Tiled"}));
}

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Extends<Drawable>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("size", &SpriteRenderer::size)
        .Field("mode", &SpriteRenderer::mode)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("additive", &SpriteRenderer::additive);
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    const Vec2 own = sprite.Size() * painter.unitsPerPixel;
    // Units per sheet pixel, for either side alone. For 128 pixels at 1/64 unit each, a size of 0
    // gives 1/64 and a size of 4 gives 1/32.
    const Vec2 scale = Vec2(size.x > 0 ? size.x : own.x, size.y > 0 ? size.y : own.y) / sprite.Size();
    const Rect area{sprite.Box().min * scale, sprite.Box().max * scale};
    // Mirrors around the pivot, so the area stays as it is.
    if (flipX) painter.transform.x *= -1;
    painter.additive = additive;
    switch (mode) {
        case Mode::Stretched: return painter.Stretch(sprite, area, color);
        case Mode::Sliced: return painter.Slice(sprite, area, color, painter.unitsPerPixel);
        case Mode::Tiled: return painter.Tile(sprite, area, own, color);
    }
}
