/*
 * Checks the software rasteriser against a plain way of painting and against areas worked out by
 * hand. Scene makes random batches, which SoftwareTarget draws with hidden parts left out, while
 * OneOverTheOther() paints the same pieces one by one without that help; both pictures must agree
 * to the last bit. The two later tests use a few triangles and the target's own count of filled
 * pixels to find gaps, double fills and fills without area.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "engine/render/rasteriser.h"
#include "engine/render/software_target.h"

namespace {

constexpr glm::ivec2 screen{160, 96};
const Color background = Color::FromHex(0x203040);

// Polygons of every kind: upright and turned, plain and textured, opaque and blended, tinted, adding light,
// clipped, over a texture whose texels run from clear to opaque.
struct Scene {
    // The fixed seed gives the same polygons on each run. Adding or reordering a draw from it
    // changes all that follow.
    std::mt19937 random{7};
    SoftwareTarget target{3};
    // The target makes the texture and so is declared before it. The batches keep only a bare
    // pointer to it, which ties them to the life of this Scene.
    std::unique_ptr<Texture> texture = target.MakeTexture({32, 32});
    std::vector<Batch> batches;

    Scene() {
        Bitmap texels(32, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Clear on the left, solid on the right, and 40 to 240 in between.
                const std::uint32_t alpha = x < 4 ? 0 : x > 24 ? 255 : std::uint32_t(x * 10);
                // The colours are already multiplied by alpha, so none may exceed it. At x = 16, y
                // = 16 alpha is 160 and each of the other three is 80.
                texels.At(x, y) = alpha << 24 | (alpha * y / 32) << 16 | (alpha * x / 32) << 8 | alpha / 2;
            }
        }
        texture->Paste(texels, 0, 0);
        for (int batch = 0; batch < 40; ++batch) batches.push_back(MakeBatch());
    }

    float Between(float least, float most) { return std::uniform_real_distribution(least, most)(random); }

    Batch MakeBatch() {
        const bool textured = random() % 3 != 0;
        // The opaque flag is drawn apart from the texture and the tint, so flagged batches also
        // get tints with little or no alpha.
        Batch batch{.texture = textured ? texture.get() : nullptr,
                    .opaque = random() % 2 == 0,
                    .clip = random() % 4 == 0 ? Rect{{20, 10}, {120, 70}} : Rect{{0, 0}, screen}};
        static constexpr std::array<Tint, 4> tints{
            {{255, 255, 255, 255}, {120, 60, 30, 160}, {80, 80, 80, 0}, {200, 200, 200, 200}}};
        for (int piece = 0, pieces = 1 + int(random() % 4); piece < pieces; ++piece) {
            const Tint tint = tints[random() % tints.size()];
            // Centres may lie up to 10 pixels off the screen, so that some polygons cross its
            // edge.
            const Vec2 centre(Between(-10, 170), Between(-10, 106)), size(Between(4, 90), Between(4, 60));
            const float turn = random() % 2 == 0 ? 0 : Between(0, 6.3f);
            // Half the width and half the height as two vectors at right angles; adding or
            // subtracting them from the centre gives the corners, turned or not.
            const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * size.x / 2.f;
            const Vec2 down = Vec2(-std::sin(turn), std::cos(turn)) * size.y / 2.f;
            const std::array<Vertex, 4> corners{{{centre - across - down, tint, {0.05f, 0.1f}},
                                                 {centre + across - down, tint, {0.9f, 0.1f}},
                                                 {centre + across + down, tint, {0.9f, 0.95f}},
                                                 {centre - across + down, tint, {0.05f, 0.95f}}}};
            Rect bounds{corners[0].position, corners[0].position};
            // A turned rectangle reaches further than its size, so the bounds are gathered from
            // all four corners.
            for (const Vertex& corner : corners) bounds = bounds.Union({corner.position, corner.position});
            for (const int corner : {0, 1, 2, 0, 2, 3})
                batch.vertices.push_back(corners[std::size_t(corner)]);
            // The end counts from the start of the batch: 6 for the first piece, 12 for the
            // second.
            batch.pieces.push_back({bounds, batch.vertices.size()});
            // The first piece sets the bounds, so that a default rectangle is never part of the
            // union.
            batch.bounds = piece == 0 ? bounds : batch.bounds.Union(bounds);
        }
        return batch;
    }
};

// Each polygon filled over the last, with nothing known of what is nearer.
Bitmap OneOverTheOther(const std::vector<Batch>& batches) {
    Bitmap picture(screen.x, screen.y);
    std::vector<Depth> depths(std::size_t(screen.x) * screen.y);
    Band band{picture, depths};
    const Rect whole{{0, 0}, screen};
    FillBackground(band, whole, background);
    for (const Batch& batch : batches) {
        std::size_t start = 0;
        for (const Piece& piece : batch.pieces) {
            // A copy with only this piece's vertices. Its end is counted anew from 0: a piece that
            // ran from 6 to 12 now ends at 6.
            Batch alone = batch;
            alone.vertices.assign(batch.vertices.begin() + long(start),
                                  batch.vertices.begin() + long(piece.end));
            alone.pieces = {{piece.bounds, alone.vertices.size()}};
            start = piece.end;
            // Clearing the depths before each piece makes it pass everywhere, so nothing painted
            // earlier can hide it.
            std::ranges::fill(depths, Depth(0));
            band.depth = 1;
            PreparedBatch prepared;
            prepared.Prepare(alone, std::span(&whole, 1));
            prepared.Fill(band, whole);
        }
    }
    return picture;
}

TEST(Rasteriser, FillingOpaquePicturesFromTheFrontShowsWhatPaintingEachOverTheLastDoes) {
    Scene scene;
    scene.target.Show(screen, background, scene.batches);
    const Bitmap painted = OneOverTheOther(scene.batches);
    EXPECT_EQ(scene.target.Picture().pixels, painted.pixels);
    // Something of every kind shows, and the hidden parts of pictures are left unfilled.
    const auto [opaque, blended] = scene.target.Filled();
    EXPECT_GT(opaque, 0);
    EXPECT_GT(blended, 0);
    std::int64_t anyway = 0;
    for (const Batch& batch : scene.batches) {
        for (const Piece& piece : batch.pieces) {
            // Sides are held at 0 or more, as a rectangle wholly outside could otherwise give two
            // negative sides whose product adds area.
            const Vec2 size =
                glm::max(piece.bounds.Intersection(batch.clip).Intersection({{0, 0}, screen}).Size(), 0.f);
            anyway += std::int64_t(size.x * size.y);
        }
    }
    // The sum above is what filling the visible part of each piece's bounds would cost.
    EXPECT_LT(opaque + blended, anyway / 2);
}

// Two triangles that share an edge, each adding light, fill no pixel twice and leave none out.
TEST(Rasteriser, TrianglesThatShareAnEdgeFillEachPixelOnce) {
    for (const float turn : {0.f, 0.3f, 1.1f, 2.f}) {
        // The uneven centre keeps the upright rectangle's edges between pixel borders, at 50.3 and
        // 110.3 across.
        const Vec2 centre(80.3f, 47.6f), across = Vec2(std::cos(turn), std::sin(turn)) * 30.f,
                                         down = Vec2(-std::sin(turn), std::cos(turn)) * 20.f;
        const Tint light{100, 100, 100, 0};
        const std::array<Vec2, 4> corners{centre - across - down, centre + across - down,
                                          centre + across + down, centre - across + down};
        Batch batch{.clip = {{0, 0}, screen}, .bounds = {{0, 0}, screen}};
        for (const int corner : {0, 1, 2, 0, 2, 3})
            batch.vertices.push_back({corners[std::size_t(corner)], light, {}});
        // Once as one polygon and once as two, which are filled apart.
        for (const bool apart : {false, true}) {
            // The same six vertices, as one piece or split after the third.
            batch.pieces = apart ? std::vector<Piece>{{batch.bounds, 3}, {batch.bounds, 6}}
                                 : std::vector<Piece>{{batch.bounds, 6}};
            SoftwareTarget target;
            target.Show(screen, Color::FromHex(0), std::span(&batch, 1));
            std::set<std::uint32_t> shades(target.Picture().pixels.begin(), target.Picture().pixels.end());
            // 100 is 0x64, so one fill over black gives 0xff646464. A pixel filled twice would be
            // 0xc8 in each colour and show up as a third shade. A gap would be black like the
            // background, which only the count below can tell.
            EXPECT_THAT(shades, testing::ElementsAre(0xff000000, 0xff646464)) << turn << apart;
            EXPECT_NEAR(double(target.Filled().blended), 60 * 40, 60) << turn << apart;
        }
    }
}

// A triangle without area fills nothing, also beside one that has, where the two have the corners of a
// rectangle.
TEST(Rasteriser, ATriangleWithoutAreaFillsNothing) {
    const Tint light{100, 100, 100, 0};
    // The first triangle goes back to its own start and has no area. The second is half of the 40
    // by 40 square.
    const std::array<Vec2, 6> corners{{{10, 10}, {50, 10}, {10, 10}, {10, 10}, {50, 10}, {50, 50}}};
    Batch batch{.clip = {{0, 0}, screen}, .bounds = {{10, 10}, {50, 50}}};
    for (const Vec2 corner : corners) batch.vertices.push_back({corner, light, {}});
    batch.pieces = {{batch.bounds, 6}};
    SoftwareTarget target;
    target.Show(screen, Color::FromHex(0), std::span(&batch, 1));
    // About 800 pixels; taking the six corners for a rectangle would fill 1600.
    EXPECT_NEAR(double(target.Filled().blended), 40 * 40 / 2, 40);
}

}  // namespace
