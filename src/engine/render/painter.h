#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/bit_rows.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

// Collects what a frame draws into as few draw calls as it can. Coordinates are the drawing object's own, y
// up.
class Painter {
public:
    // The renderer sets these anew for each drawable, which may change them as it likes.
    Transform transform;      // to pixels from the top left
    Transform space;          // the same for the world or canvas that the drawable is in
    float unitsPerPixel = 1;  // the natural size of a sheet's pixel in that space
    float opacity = 1;
    bool additive = false;

    // Leaves out what cannot be seen, and blends only what may show through. Without it every picture is
    // drawn as it is given, which only a comparison of the two wants.
    bool sparesPixels = true;

    explicit Painter(RenderTarget& target) : target(target), textures(target) {}

    void BeginFrame(glm::ivec2 size);
    void EndFrame(Color background);
    int DrawCalls() const { return int(batchCount); }
    TextureCache& Textures() { return textures; }

    // Draws only within these pixels from now on.
    void SetClip(const Rect& pixels);
    // Whether any of the area lies within the clip rectangle.
    bool Shows(const Rect& area) const;
    // The clip rectangle in the drawing object's own coordinates.
    Rect Visible() const;

    // Around its pivot, one unit for each pixel of its sheet, moved by `placement`.
    void Draw(Sprite sprite, const Transform& placement, Color color);
    void Stretch(Sprite sprite, const Rect& area, Color color);
    // Stretches between the sprite's borders, which are `borderScale` units to a pixel of its sheet.
    void Slice(Sprite sprite, const Rect& area, Color color, float borderScale = 1);
    // Repeats the sprite from the area's top left corner.
    void Tile(Sprite sprite, const Rect& area, Vec2 tileSize, Color color);
    // Of the sprite stretched over the area, only a rectangle, or a fan of triangles around the first point.
    // Both are given from (0, 0), its bottom left corner, to (1, 1). Without a sprite they are plain colour.
    void Portion(Sprite sprite, const Rect& area, const Rect& portion, Color color);
    void Fan(Sprite sprite, const Rect& area, std::span<const Vec2> points, Color color);

    void Fill(const Rect& area, Color color);
    // A convex polygon.
    void Fill(std::span<const Vec2> corners, Color color);
    // One letter for TextLayout, grown by an outline in ems.
    void Letter(char32_t letter, Vec2 pen, float size, float outline, Color color);

private:
    struct Corner {
        Vec2 position, uv;
    };
    // How a polygon's pixels are filled.
    struct Filling {
        bool opaque = false;
        bool sharp = false;
    };

    void SpriteQuad(Sprite sprite, const Rect& area, const Rect& portion, Color color);
    void Quad(const Texture* texture, const Rect& area, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color,
              Filling filling);
    void Polygon(const Texture* texture, std::span<Corner> corners, Color color, Filling filling);
    Batch& BatchFor(const Texture* texture, Filling filling, const Rect& bounds);
    bool FallsOnPixels(const Rect& area, const Rect& texels) const;
    Rect ShareSeen(const Rect& area, const Rect& portion) const;
    bool IsOpaque(const BakedSprite& sprite, const Rect& part) const;
    void LeaveOutHidden();
    bool IsHidden(const Rect& pixels) const;

    RenderTarget& target;
    TextureCache textures;
    glm::ivec2 frameSize{};
    Rect clip;
    // Batches past the count are kept for their memory.
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    BitRows hidden;  // the pixels that what is drawn later covers
};
