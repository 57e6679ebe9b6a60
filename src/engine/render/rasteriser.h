#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/bitmap.h"
#include "engine/render/render_target.h"

// A texture that the processor draws from.
struct PictureTexture : Texture {
    Bitmap bitmap;
    bool& pasted;  // set by each paste

    PictureTexture(glm::ivec2 size, bool& pasted) : bitmap(size.x, size.y), pasted(pasted) {}
    void Paste(const Bitmap& pixels, int left, int top) override {
        bitmap.Paste(pixels, left, top);
        pasted = true;
    }
};

// The front-most opaque picture at each pixel: 0 for none, else the number of its batch counted from 1.
using Depth = std::uint16_t;

// Where the rasteriser fills pixels: a picture, and a band of its rows in which it knows each pixel's depth.
struct Band {
    Bitmap& picture;
    std::span<Depth> depths;  // row by row, the picture's width each
    int top = 0;              // the band's first row
    Depth depth = 0;          // of the batch being filled
    std::int64_t filled = 0;  // pixels, so far

    Depth* Nearest(int x, int y) const { return &depths[std::size_t(y - top) * picture.width + x]; }
};

// A batch made ready to be filled on the processor, in any number of bands at once. It is filled as OpenGL
// does: a pixel is filled when its centre is inside, and of two triangles that share an edge only one fills
// it; textures are filtered between their four nearest texels, clamped at the edge, and premultiplied colours
// are blended. Each pixel comes out the same whatever part of the picture is drawn, so a picture can be drawn
// in pieces, by several threads.
//
// A band's batches are filled in two passes, with its depths at 0 where nothing is drawn yet: the opaque
// ones from the front to the back, then the background, and then the others from the back to the front. A
// pixel is filled only where no nearer opaque batch shows, and the picture is as if each batch were drawn
// over the last.
class PreparedBatch {
public:
    PreparedBatch();
    PreparedBatch(PreparedBatch&&) noexcept;
    PreparedBatch& operator=(PreparedBatch&&) noexcept;
    ~PreparedBatch();

    // Of its polygons, those that reach into the areas. The batch's texture is a PictureTexture, or none, and
    // the batch must outlive the filling.
    void Prepare(const Batch& batch, std::span<const Rect> areas);
    // `within` is in whole pixels, inside the band and the areas.
    void Fill(Band& band, const Rect& within) const;

private:
    class Rows;
    struct Polygon;

    void AddTriangle(std::array<Vertex, 3> corners);
    bool AddUpright(std::span<const Vertex, 6> corners);

    const Batch* batch = nullptr;
    std::vector<Polygon> polygons;  // in the order in which they are filled
};

// The opaque colour over the rectangle, which is in whole pixels, where no opaque batch shows.
void FillBackground(Band& band, const Rect& area, Color colour);
// Or the pixels of a picture of the band's size.
void FillBackground(Band& band, const Rect& area, const Bitmap& picture);
