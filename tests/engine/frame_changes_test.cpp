/*
 * Compares pairs of hand-made frames and checks which areas of the screen FrameChanges reports as
 * changed. Frame() turns squares into batches, and Covered() asks whether a pixel lies in a
 * reported area. Since() compares with the frame given to the call before it, so each test first
 * hands over a frame as the starting point, and the order of the calls is part of what is tested.
 */
#include <gmock/gmock.h>

#include "engine/render/frame_changes.h"

namespace {

constexpr glm::ivec2 screen{640, 360};
const Color black{0, 0, 0, 1};

// The corner is the one with the smallest coordinates; a null texture leaves the square plain.
struct Square {
    Vec2 corner;
    const Texture* texture = nullptr;
    float side = 20;
};

// One batch for each square, clipped to the screen.
std::vector<Batch> Frame(std::initializer_list<Square> squares, Rect clip = {{0, 0}, screen}) {
    std::vector<Batch> batches;
    for (const auto& [corner, texture, side] : squares) {
        const Rect bounds{corner, corner + side};
        Batch& batch = batches.emplace_back(Batch{.texture = texture, .clip = clip, .bounds = bounds});
        // Two triangles that share the diagonal from min to max, six vertices in all.
        for (const Vec2 at : {bounds.min, Vec2(bounds.max.x, bounds.min.y), bounds.max, bounds.min,
                              bounds.max, Vec2(bounds.min.x, bounds.max.y)})
            batch.vertices.push_back({at, {255, 255, 255, 255}, {}});
        // A piece is marked by where its vertices end, here after all six.
        batch.pieces.push_back({bounds, batch.vertices.size()});
    }
    return batches;
}

bool Covered(const std::vector<Rect>& areas, Vec2 pixel) {
    return std::ranges::any_of(areas, [&](const Rect& area) { return area.Contains(pixel); });
}

TEST(FrameChanges, MarkWhatOnlyOneOfTwoFramesDrawsAndNothingElse) {
    // This is a second texture by its address alone. It points at the screen size and not at a
    // Texture, so nothing may read through it.
    const Texture* other = reinterpret_cast<const Texture*>(&screen);
    // Here "changed" lists pixels that must lie in a reported area. A moved square needs two, one
    // where it was and one where it is now: 410 lies in 400 to 420, and 470 in 460 to 480. For
    // squares that change places it is a pixel of their overlap, 110 to 120, as only there does
    // the order show.
    const struct {
        std::string_view change;
        std::vector<Batch> before, after;
        std::vector<Vec2> changed;
    } cases[] = {
        {"none", Frame({{{100, 100}}, {{400, 200}}}), Frame({{{100, 100}}, {{400, 200}}}), {}},
        {"a square moves",
         Frame({{{100, 100}}, {{400, 200}}}),
         Frame({{{100, 100}}, {{460, 200}}}),
         {{410, 210}, {470, 210}}},
        {"one is added between",
         Frame({{{100, 100}}, {{400, 200}}}),
         Frame({{{100, 100}}, {{250, 250}}, {{400, 200}}}),
         {{260, 260}}},
        {"overlapping squares change places",
         Frame({{{100, 100}}, {{110, 110}}, {{400, 200}}}),
         Frame({{{110, 110}}, {{100, 100}}, {{400, 200}}}),
         {{115, 115}}},
        {"its picture changes",
         Frame({{{100, 100}}, {{400, 200}}}),
         Frame({{{100, 100}, other}, {{400, 200}}}),
         {{110, 110}}},
        // Only the square that moved in the order is drawn again, not the ones that it now comes before.
        {"the last comes first",
         Frame({{{400, 200}}, {{100, 300}}, {{200, 300}}, {{300, 300}}, {{100, 100}}}),
         Frame({{{100, 100}}, {{400, 200}}, {{100, 300}}, {{200, 300}}, {{300, 300}}}),
         {{110, 110}}},
    };
    for (const auto& [change, before, after, changed] : cases) {
        FrameChanges changes;
        // This only sets the frame to compare with; with nothing before it, it would report the
        // whole screen.
        changes.Since(screen, black, before);
        const std::vector<Rect> areas = changes.Since(screen, black, after);
        for (const Vec2 pixel : changed) EXPECT_TRUE(Covered(areas, pixel)) << change << pixel.x;
        // A square that stays, and the empty screen, are left alone.
        EXPECT_FALSE(Covered(areas, {405, 205}) && change != "a square moves") << change;
        EXPECT_FALSE(Covered(areas, {600, 40})) << change;
        // This pixel belongs to a square of the last case, which keeps its place while another
        // moves ahead of it in the order.
        EXPECT_FALSE(Covered(areas, {205, 305})) << change;
    }
}

TEST(FrameChanges, TheWholeScreenChangesWithItsSizeOrBackgroundOrClip) {
    const Rect whole{{0, 0}, screen};
    // One object goes through all the calls, each differing from the one before in a single thing:
    // first no earlier frame, then the background, then the size, then nothing. After Forget() the
    // same frame counts as wholly new.
    FrameChanges changes;
    EXPECT_THAT(changes.Since(screen, black, Frame({{{100, 100}}})), testing::ElementsAre(whole));
    EXPECT_THAT(changes.Since(screen, {0, 0, 0.5f, 1}, Frame({{{100, 100}}})), testing::ElementsAre(whole));
    EXPECT_THAT(changes.Since(screen + 10, {0, 0, 0.5f, 1}, Frame({{{100, 100}}})),
                testing::ElementsAre(Rect{{0, 0}, screen + 10}));
    EXPECT_TRUE(changes.Since(screen + 10, {0, 0, 0.5f, 1}, Frame({{{100, 100}}})).empty());
    changes.Forget();
    EXPECT_THAT(changes.Since(screen + 10, {0, 0, 0.5f, 1}, Frame({{{100, 100}}})),
                testing::ElementsAre(Rect{{0, 0}, screen + 10}));

    // A clip that cuts the square anew changes what it shows.
    changes.Since(screen, black, Frame({{{100, 100}}}));
    // The clip ends at x = 110 and cuts the square, which spans 100 to 120. The pixel at 105 is
    // inside both before and after, and still has to be reported.
    EXPECT_TRUE(
        Covered(changes.Since(screen, black, Frame({{{100, 100}}}, {{0, 0}, {110, 360}})), {105, 105}));
}

// Many scattered changes make a few areas that overlap nowhere, or a square would be drawn twice over.
TEST(FrameChanges, ManyChangesMakeAFewAreasApart) {
    std::vector<Batch> before, after;
    for (int i = 0; i < 40; ++i) {
        // The remainders scatter the squares without chance, so each run tests the same places: 0
        // gives (0, 0), 1 gives (137, 71) and 5 gives (85, 25).
        const Vec2 corner((i * 137) % 600, (i * 71) % 330);
        std::ranges::move(Frame({{corner, nullptr, 8}}), std::back_inserter(before));
        // A shift of 2 leaves the old and the new square, 8 wide, overlapping.
        std::ranges::move(Frame({{corner + 2.f, nullptr, 8}}), std::back_inserter(after));
    }
    FrameChanges changes;
    changes.Since(screen, black, before);
    const std::vector<Rect> areas = changes.Since(screen, black, after);
    // With 80 places to cover, areas have to be merged to stay within the limit, and the merged
    // ones must still not overlap.
    EXPECT_LE(areas.size(), FrameChanges::mostAreas);
    for (std::size_t a = 0; a < areas.size(); ++a) {
        for (std::size_t b = a + 1; b < areas.size(); ++b) EXPECT_FALSE(areas[a].Overlaps(areas[b]));
    }
    for (const Batch& batch : after) {
        EXPECT_TRUE(Covered(areas, batch.bounds.min) && Covered(areas, batch.bounds.max))
            << batch.bounds.min.x;
    }
}

}  // namespace
