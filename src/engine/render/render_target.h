#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/bitmap.h"
#include "engine/geometry.h"

// Pixels that a target can draw from.
class Texture {
public:
    virtual ~Texture() = default;
    virtual void Paste(const Bitmap& pixels, int left, int top) = 0;
};

// Red, green and blue premultiplied by alpha, and alpha. Without alpha a colour adds its light to the
// picture, which lets additive and plain drawing share a batch.
using Tint = std::array<std::uint8_t, 4>;

struct Vertex {
    Vec2 position;  // pixels from the top left
    Tint tint;
    Vec2 uv;
};

// The bounds of a polygon, and where its vertices end in its batch.
struct Piece {
    Rect bounds;
    std::size_t end = 0;
};

// The triangles of one draw call. Each has one tint.
struct Batch {
    const Texture* texture = nullptr;  // none for plain colour
    bool opaque = false;
    // Its texels fall one to one on whole pixels, where the nearest texel is what filtering would give.
    bool sharp = false;
    Rect clip;
    Rect bounds;
    std::vector<Piece> pieces;
    std::vector<Vertex> vertices;
};

// Where frames end up: the window, or a picture in memory.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    // Its pixels are undefined until they are pasted.
    virtual std::unique_ptr<Texture> MakeTexture(glm::ivec2 size) = 0;
    // Frees what it still holds of the textures that have been destroyed.
    virtual void LetGoOfTextures() {}
    // Whether the processor fills its pixels, so that every pixel left out or left unblended saves time.
    virtual bool FillsOnProcessor() const { return true; }
    virtual void Show(glm::ivec2 size, Color background, std::span<const Batch> batches) = 0;
};
