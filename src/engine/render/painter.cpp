#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr Rect whole{{0, 0}, {1, 1}};
// How many batches back a polygon looks for one with its texture.
constexpr std::size_t batchesSearched = 12;
// Cutting a picture into blocks pays on all but small ones.
constexpr float leastCutPixels = 8192;
// Longer runs of a picture's blocks, and larger plain areas, are cut.
constexpr float longestRunPixels = 128;
constexpr float subpixel = 1 / 256.f;
// Less than the rounding of corners to subpixels, after which a pixel's centre falls on its texel's.
constexpr float alignmentSlack = subpixel / 4;

Tint Premultiply(Color color, float opacity, bool additive) {
    const float alpha = std::clamp(color.a * opacity, 0.f, 1.f);
    const auto byte = [](float share) { return std::uint8_t(std::lrint(std::clamp(share, 0.f, 1.f) * 255)); };
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(additive ? 0 : alpha)};
}

// Whether a polygon with these bounds would cover something of the batch.
bool Covers(const Rect& bounds, const Batch& batch) {
    return bounds.Overlaps(batch.bounds) && std::ranges::any_of(batch.pieces, [&](const Piece& piece) {
               return bounds.Overlaps(piece.bounds);
           });
}

// Whether a polygon of the batch fills its bounds, as a rectangle upright on the screen does.
bool IsRectangle(const Batch& batch, std::size_t piece) {
    const auto& [bounds, end] = batch.pieces[piece];
    const std::size_t start = piece == 0 ? 0 : batch.pieces[piece - 1].end;
    return end - start == 6 && std::all_of(batch.vertices.begin() + long(start),
                                           batch.vertices.begin() + long(end), [&](const Vertex& vertex) {
                                               const Vec2 at = vertex.position;
                                               return (at.x == bounds.min.x || at.x == bounds.max.x) &&
                                                      (at.y == bounds.min.y || at.y == bounds.max.y);
                                           });
}

void KeepOnly(Batch& batch, const std::vector<bool>& kept) {
    std::size_t vertices = 0, pieces = 0, start = 0;
    for (std::size_t piece = 0; piece < kept.size(); ++piece) {
        const std::size_t end = batch.pieces[piece].end;
        if (kept[piece]) {
            std::move(batch.vertices.begin() + long(start), batch.vertices.begin() + long(end),
                      batch.vertices.begin() + long(vertices));
            vertices += end - start;
            batch.pieces[pieces++] = {batch.pieces[piece].bounds, vertices};
        }
        start = end;
    }
    batch.vertices.resize(vertices);
    batch.pieces.resize(pieces);
}

// As the area's corners are drawn: rounded to subpixels, as the window and the software target both do.
Rect Rounded(const Rect& area) {
    return {glm::round(area.min / subpixel) * subpixel, glm::round(area.max / subpixel) * subpixel};
}

// The first and the last pixel whose centre lies within, both ways. Empty areas give none.
std::pair<glm::ivec2, glm::ivec2> PixelsWithin(const Rect& pixels) {
    return {glm::ivec2(glm::ceil(pixels.min - 0.5f)), glm::ivec2(glm::ceil(pixels.max - 0.5f)) - 1};
}

}  // namespace

void Painter::BeginFrame(glm::ivec2 size) {
    frameSize = size;
    clip = {{0, 0}, size};
    batchCount = 0;
}

void Painter::EndFrame(Color background) {
    if (sparesPixels) LeaveOutHidden();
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
    Polygon(sprite ? &textures.Page(*sprite.Baked().page) : nullptr, corners, color, {});
}

// A large area is cut, so that what hides part of it can be left out.
void Painter::Fill(const Rect& area, Color color) {
    const bool upright = sparesPixels && transform.x.y == 0 && transform.y.x == 0;
    const Vec2 pixels = transform.Bounds(area).Size();
    const glm::ivec2 cuts =
        upright ? glm::max(glm::ivec2(glm::ceil(pixels / longestRunPixels)), 1) : glm::ivec2(1);
    const bool opaque = sparesPixels && !additive && color.a * opacity >= 1;
    for (int row = 0; row < cuts.y; ++row) {
        for (int column = 0; column < cuts.x; ++column) {
            const Vec2 from = Vec2(column, row) / Vec2(cuts), to = Vec2(column + 1, row + 1) / Vec2(cuts);
            Quad(nullptr, {area.At(from), area.At(to)}, {}, {}, color, {.opaque = opaque});
        }
    }
}

void Painter::Fill(std::span<const Vec2> corners, Color color) { Fan({}, whole, corners, color); }

void Painter::Letter(char32_t letter, Vec2 pen, float size, float outline, Color color) {
    const float shownSize = size * glm::length(transform.y);
    const Glyph& glyph = textures.Letter(letter, shownSize, outline);
    Quad(glyph.texture, {pen + glyph.box.min * size, pen + glyph.box.max * size}, glyph.uvBottomLeft,
         glyph.uvTopRight, color, {});
}

// Without a graphics card every pixel counts. A large picture is cut along its page's blocks: the clear ones
// are left out and the opaque ones are not blended. Of a small one only the clear rows are left out.
void Painter::SpriteQuad(Sprite sprite, const Rect& area, const Rect& portion, Color color) {
    if (area.min.x == area.max.x || area.min.y == area.max.y || color.a * opacity <= 0) return;
    const Rect pixels = transform.Bounds(area);
    if (!pixels.Overlaps(clip)) return;

    const BakedSprite& baked = sprite.Baked();
    const Texture& page = textures.Page(*baked.page);
    const Rect texels{baked.uvBottomLeft, baked.uvTopRight};
    const Vec2 pageSize(baked.page->width, baked.page->height);
    const bool sharp = sparesPixels && FallsOnPixels(area, {texels.At(portion.min) * pageSize,
                                                            texels.At(portion.max) * pageSize});
    // A part is given as a portion is, in shares of the sprite.
    const auto draw = [&](const Rect& part, bool opaque) {
        const auto at = [&](Vec2 share) { return area.At((share - portion.min) / portion.Size()); };
        Quad(&page, {at(part.min), at(part.max)}, texels.At(part.min), texels.At(part.max), color,
             {opaque, sharp});
    };
    const Vec2 extent = pixels.Size();
    const bool mayBeOpaque = sparesPixels && !additive && color.a * opacity >= 1;
    if (!sparesPixels || extent.x * extent.y < leastCutPixels) {
        const Rect inked = portion.Intersection({{0, 0}, {1, baked.clearFrom}});
        if (inked.min.y < inked.max.y) draw(inked, mayBeOpaque && IsOpaque(baked, inked));
        return;
    }

    // Shares of the sprite and texels of its page, both ways.
    const auto texel = [&](Vec2 share) { return texels.At(share) * pageSize; };
    const auto share = [&](Vec2 texel) { return (texel / pageSize - texels.min) / texels.Size(); };
    const Rect seen = ShareSeen(area, portion);
    const Vec2 cornerA = texel(seen.min), cornerB = texel(seen.max);
    const glm::ivec2 first(glm::floor(glm::min(cornerA, cornerB) / float(AlphaBlocks::side)));
    const glm::ivec2 end(glm::ceil(glm::max(cornerA, cornerB) / float(AlphaBlocks::side)));
    const AlphaBlocks& blocks = textures.Blocks(*baked.page);
    // The opaque runs come first and the others after them: they share no pixel, and each kind then fills one
    // batch without looking past the other.
    bool opaquePass = true;
    const auto drawRun = [&](int from, int to, int row, AlphaBlocks::Kind kind) {
        const bool opaque = mayBeOpaque && kind == AlphaBlocks::Kind::Opaque;
        if (kind == AlphaBlocks::Kind::Clear || opaque != opaquePass) return;
        const Vec2 a = share(Vec2(from, row) * float(AlphaBlocks::side));
        const Vec2 b = share(Vec2(to, row + 1) * float(AlphaBlocks::side));
        const Rect run = Rect{glm::min(a, b), glm::max(a, b)}.Intersection(seen);
        if (run.min.x < run.max.x && run.min.y < run.max.y) draw(run, opaque);
    };
    // Runs of blocks of one kind make one quad, short enough that what hides part of a row can be left out. A
    // turned picture is cut block by block: where runs met in the middle of a neighbour's edge, a pixel could
    // slip between them.
    const bool upright = transform.x.y == 0 && transform.y.x == 0;
    const float blockPixels = std::abs(transform.x.x * area.Size().x / portion.Size().x / texels.Size().x /
                                       pageSize.x * float(AlphaBlocks::side));
    const int longestRun = upright ? std::max(1, int(longestRunPixels / blockPixels)) : 1;
    const auto drawRuns = [&] {
        for (int row = first.y; row < end.y; ++row) {
            int runStart = first.x;
            AlphaBlocks::Kind kind = blocks.At({first.x, row});
            for (int column = first.x + 1; column < end.x; ++column) {
                const AlphaBlocks::Kind next = blocks.At({column, row});
                if (next == kind && column - runStart < longestRun) continue;
                drawRun(runStart, column, row, kind);
                runStart = column;
                kind = next;
            }
            drawRun(runStart, end.x, row, kind);
        }
    };
    drawRuns();
    opaquePass = false;
    drawRuns();
}

// Whether the area, which shows those texels of its page, has one texel on each pixel, its centre on the
// pixel's.
bool Painter::FallsOnPixels(const Rect& area, const Rect& texels) const {
    if (transform.x.y != 0 || transform.y.x != 0) return false;
    const Vec2 from = transform.Apply(area.min), to = transform.Apply(area.max);
    for (int axis = 0; axis < 2; ++axis) {
        const float texelsPerPixel = (texels.max[axis] - texels.min[axis]) / (to[axis] - from[axis]);
        const float offset = texels.min[axis] - texelsPerPixel * from[axis];
        if (std::abs(std::abs(texelsPerPixel) - 1) > alignmentSlack ||
            std::abs(offset - std::round(offset)) > alignmentSlack)
            return false;
    }
    return true;
}

// Whether every texel that filtering reads for that part of the sprite is opaque.
bool Painter::IsOpaque(const BakedSprite& sprite, const Rect& part) const {
    const Vec2 pageSize(sprite.page->width, sprite.page->height);
    const Rect texels{sprite.uvBottomLeft, sprite.uvTopRight};
    const Vec2 a = texels.At(part.min) * pageSize - 0.5f, b = texels.At(part.max) * pageSize - 0.5f;
    return textures.Blocks(*sprite.page)
        .IsOpaque(glm::ivec2(glm::floor(glm::min(a, b))) - 1, glm::ivec2(glm::ceil(glm::max(a, b))) + 1);
}

// The shares of the sprite that the portion shows within the clip rectangle.
Rect Painter::ShareSeen(const Rect& area, const Rect& portion) const {
    const Rect visible = Visible();
    const Vec2 a = (visible.min - area.min) / area.Size(), b = (visible.max - area.min) / area.Size();
    const Rect shown{portion.At(glm::clamp(glm::min(a, b), 0.f, 1.f)),
                     portion.At(glm::clamp(glm::max(a, b), 0.f, 1.f))};
    return Rect{glm::min(shown.min, shown.max), glm::max(shown.min, shown.max)};
}

void Painter::Quad(const Texture* texture, const Rect& area, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color,
                   Filling filling) {
    std::array<Corner, 4> corners{{{area.min, uvBottomLeft},
                                   {{area.max.x, area.min.y}, {uvTopRight.x, uvBottomLeft.y}},
                                   {area.max, uvTopRight},
                                   {{area.min.x, area.max.y}, {uvBottomLeft.x, uvTopRight.y}}}};
    Polygon(texture, corners, color, filling);
}

void Painter::Polygon(const Texture* texture, std::span<Corner> corners, Color color, Filling filling) {
    const Tint tint = Premultiply(color, opacity, additive);
    if (corners.size() < 3 || tint == Tint{}) return;
    for (Corner& corner : corners) corner.position = transform.Apply(corner.position);
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : corners) bounds = bounds.Union({corner.position, corner.position});
    if (!bounds.Overlaps(clip)) return;

    Batch& batch = BatchFor(texture, filling, bounds);
    batch.bounds = batch.bounds.Union(bounds);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const Corner& corner : {corners[0], corners[i - 1], corners[i]})
            batch.vertices.push_back({corner.position, tint, corner.uv});
    }
    batch.pieces.push_back({bounds, batch.vertices.size()});
}

// A polygon may join an earlier batch as long as it covers nothing that was drawn since.
Batch& Painter::BatchFor(const Texture* texture, Filling filling, const Rect& bounds) {
    for (std::size_t back = 1; back <= std::min(batchCount, batchesSearched); ++back) {
        Batch& batch = batches[batchCount - back];
        if (batch.texture == texture && batch.opaque == filling.opaque && batch.sharp == filling.sharp &&
            batch.clip.min == clip.min && batch.clip.max == clip.max)
            return batch;
        if (Covers(bounds, batch)) break;
    }
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.texture = texture;
    batch.opaque = filling.opaque;
    batch.sharp = filling.sharp;
    batch.clip = clip;
    batch.bounds = bounds;
    batch.pieces.clear();
    batch.vertices.clear();
    return batch;
}

// From the front to the back, what opaque rectangles wholly cover is left out, and so are batches left empty.
void Painter::LeaveOutHidden() {
    hidden.Reset(frameSize);
    std::vector<bool> kept;
    for (std::size_t index = batchCount; index-- > 0;) {
        Batch& batch = batches[index];
        kept.assign(batch.pieces.size(), true);
        for (std::size_t piece = batch.pieces.size(); piece-- > 0;) {
            const Rect& bounds = batch.pieces[piece].bounds;
            if (IsHidden(Rounded(bounds).Intersection(batch.clip))) {
                kept[piece] = false;
            } else if (batch.opaque && IsRectangle(batch, piece)) {
                const auto [first, last] = PixelsWithin(Rounded(bounds).Intersection(batch.clip));
                hidden.Set(first, last);
            }
        }
        KeepOnly(batch, kept);
    }
    const auto drawn = batches.begin() + long(batchCount);
    const auto empty = std::stable_partition(batches.begin(), drawn,
                                             [](const Batch& batch) { return !batch.vertices.empty(); });
    batchCount = std::size_t(empty - batches.begin());
}

// Whether every pixel whose centre lies within is hidden. An area without one is hidden too.
bool Painter::IsHidden(const Rect& pixels) const {
    const auto [first, last] = PixelsWithin(pixels);
    return hidden.AllSet(first, last);
}
