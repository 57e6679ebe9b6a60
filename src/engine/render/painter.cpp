#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr Rect whole{{0, 0}, {1, 1}};
// How many batches back a polygon looks for one with its texture.
constexpr std::size_t batchesSearched = 12;
// Skipping the blending pays for another batch only on large pictures.
constexpr float leastOpaquePixels = 40'000;

Tint Premultiply(Color color, float opacity, bool additive) {
    const float alpha = std::clamp(color.a * opacity, 0.f, 1.f);
    const auto byte = [](float share) { return std::uint8_t(std::lrint(std::clamp(share, 0.f, 1.f) * 255)); };
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(additive ? 0 : alpha)};
}

// Whether a polygon with these bounds would cover something of the batch.
bool Covers(const Rect& bounds, const Batch& batch) {
    return bounds.Overlaps(batch.bounds) &&
           std::ranges::any_of(batch.pieces, [&](const Rect& piece) { return bounds.Overlaps(piece); });
}

}  // namespace

void Painter::BeginFrame(glm::ivec2 size) {
    frameSize = size;
    clip = {{0, 0}, size};
    batchCount = 0;
}

void Painter::EndFrame(Color background) {
    target.Show(frameSize, background, std::span(batches).first(batchCount));
    textures.EndFrame();
}

void Painter::SetClip(const Rect& pixels) {
    clip = Rect{glm::round(pixels.min), glm::round(pixels.max)}.Intersection({{0, 0}, frameSize});
}

bool Painter::Shows(const Rect& area) const { return transform.Bounds(area).Overlaps(clip); }

Rect Painter::Visible() const { return transform.Inverse().Bounds(clip); }

void Painter::Draw(Sprite sprite, const Transform& placement, Color color) {
    const Transform outer = std::exchange(transform, transform * placement);
    Stretch(sprite, sprite.Box(), color);
    transform = outer;
}

void Painter::Stretch(Sprite sprite, const Rect& area, Color color) {
    if (sprite) SpriteQuad(sprite, area, whole, color);
}

void Painter::Slice(Sprite sprite, const Rect& area, Color color, float borderScale) {
    if (!sprite || !Shows(area)) return;
    const BakedSprite& baked = sprite.Baked();
    // In an area smaller than the borders, they shrink together and keep their shape.
    const Vec2 borders = glm::max(baked.sliceBottomLeft + baked.sliceTopRight, 0.001f);
    const Vec2 fit = area.Size() / borders;
    const float scale = std::max(std::min({borderScale, fit.x, fit.y}), 0.f);
    const std::array edges{area.min, area.min + baked.sliceBottomLeft * scale,
                           area.max - baked.sliceTopRight * scale, area.max};
    const std::array shares{whole.min, baked.sliceBottomLeft / sprite.Size(),
                            1.f - baked.sliceTopRight / sprite.Size(), whole.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            SpriteQuad(sprite, cell(edges), cell(shares), color);
        }
    }
}

void Painter::Tile(Sprite sprite, const Rect& area, Vec2 tileSize, Color color) {
    if (!sprite || tileSize.x <= 0 || tileSize.y <= 0 || !Shows(area)) return;
    const Rect shown = area.Intersection(Visible());
    const Vec2 origin(area.min.x, area.max.y);
    const glm::ivec2 first(glm::floor((shown.min - origin) / tileSize));
    const glm::ivec2 end(glm::ceil((shown.max - origin) / tileSize));
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Vec2 corner = origin + tileSize * Vec2(column, row);
            const Rect cut = area.Intersection({corner, origin + tileSize * Vec2(column + 1, row + 1)});
            SpriteQuad(sprite, cut, {(cut.min - corner) / tileSize, (cut.max - corner) / tileSize}, color);
        }
    }
}

void Painter::Portion(Sprite sprite, const Rect& area, const Rect& portion, Color color) {
    const Rect part{area.At(portion.min), area.At(portion.max)};
    sprite ? SpriteQuad(sprite, part, portion, color) : Fill(part, color);
}

void Painter::Fan(Sprite sprite, const Rect& area, std::span<const Vec2> points, Color color) {
    const Rect texels{sprite.Baked().uvBottomLeft, sprite.Baked().uvTopRight};
    std::vector<Corner> corners;
    for (const Vec2 point : points) corners.push_back({area.At(point), texels.At(point)});
    Polygon(sprite ? &textures.Page(*sprite.Baked().page) : nullptr, corners, color, false);
}

void Painter::Fill(const Rect& area, Color color) { Quad(nullptr, area, {}, {}, color, false); }

void Painter::Fill(std::span<const Vec2> corners, Color color) { Fan({}, whole, corners, color); }

void Painter::Letter(char32_t letter, Vec2 pen, float size, float outline, Color color) {
    const float shownSize = size * glm::length(transform.y);
    const Glyph& glyph = textures.Letter(letter, shownSize, outline);
    Quad(glyph.texture, {pen + glyph.box.min * size, pen + glyph.box.max * size}, glyph.uvBottomLeft,
         glyph.uvTopRight, color, false);
}

// Without a graphics card every pixel counts: clear rows are left out, and opaque ones are not blended.
void Painter::SpriteQuad(Sprite sprite, const Rect& area, const Rect& portion, Color color) {
    if (area.min.x == area.max.x || area.min.y == area.max.y || color.a * opacity <= 0) return;
    const Rect pixels = transform.Bounds(area);
    if (!pixels.Overlaps(clip)) return;

    const BakedSprite& baked = sprite.Baked();
    const Texture& page = textures.Page(*baked.page);
    const auto drawRows = [&](float from, float to, bool opaque) {
        const Rect rows = portion.Intersection({{0, from}, {1, to}});
        if (rows.min.y >= rows.max.y) return;
        const auto height = [&](float row) {
            return std::lerp(area.min.y, area.max.y, (row - portion.min.y) / (portion.max.y - portion.min.y));
        };
        const Rect texels{baked.uvBottomLeft, baked.uvTopRight};
        Quad(&page, {{area.min.x, height(rows.min.y)}, {area.max.x, height(rows.max.y)}}, texels.At(rows.min),
             texels.At(rows.max), color, opaque);
    };
    const Vec2 extent = pixels.Size();
    const bool splits =
        !additive && color.a * opacity >= 1 && extent.x * extent.y * baked.opaqueUpTo >= leastOpaquePixels;
    if (splits) drawRows(0, baked.opaqueUpTo, true);
    drawRows(splits ? baked.opaqueUpTo : 0, baked.clearFrom, false);
}

void Painter::Quad(const Texture* texture, const Rect& area, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color,
                   bool opaque) {
    std::array<Corner, 4> corners{{{area.min, uvBottomLeft},
                                   {{area.max.x, area.min.y}, {uvTopRight.x, uvBottomLeft.y}},
                                   {area.max, uvTopRight},
                                   {{area.min.x, area.max.y}, {uvBottomLeft.x, uvTopRight.y}}}};
    Polygon(texture, corners, color, opaque);
}

void Painter::Polygon(const Texture* texture, std::span<Corner> corners, Color color, bool opaque) {
    const Tint tint = Premultiply(color, opacity, additive);
    if (corners.size() < 3 || tint == Tint{}) return;
    for (Corner& corner : corners) corner.position = transform.Apply(corner.position);
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : corners) bounds = bounds.Union({corner.position, corner.position});
    if (!bounds.Overlaps(clip)) return;

    Batch& batch = BatchFor(texture, opaque, bounds);
    batch.bounds = batch.bounds.Union(bounds);
    batch.pieces.push_back(bounds);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const Corner& corner : {corners[0], corners[i - 1], corners[i]})
            batch.vertices.push_back({corner.position, tint, corner.uv});
    }
}

// A polygon may join an earlier batch as long as it covers nothing that was drawn since.
Batch& Painter::BatchFor(const Texture* texture, bool opaque, const Rect& bounds) {
    for (std::size_t back = 1; back <= std::min(batchCount, batchesSearched); ++back) {
        Batch& batch = batches[batchCount - back];
        if (batch.texture == texture && batch.opaque == opaque && batch.clip.min == clip.min &&
            batch.clip.max == clip.max)
            return batch;
        if (Covers(bounds, batch)) break;
    }
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.texture = texture;
    batch.opaque = opaque;
    batch.clip = clip;
    batch.bounds = bounds;
    batch.pieces.clear();
    batch.vertices.clear();
    return batch;
}
