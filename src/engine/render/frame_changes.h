#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/render_target.h"

// Where on the screen a frame can look different from the one before it. Polygons that both frames draw, in
// the same order, leave their pixels as they were; the bounds of those that only one of them draws have
// changed.
class FrameChanges {
public:
    // At most this many rectangles, apart from each other.
    static constexpr std::size_t mostAreas = 8;

    // The changed pixels as rectangles of whole pixels, from the top left, and keeps the frame for the next
    // call. Everything has changed when the size or the background has, and after Forget.
    std::vector<Rect> Since(glm::ivec2 size, Color background, std::span<const Batch> batches);
    // The next frame counts as new throughout.
    void Forget() { forgotten = true; }

private:
    struct Drawn {
        std::uint64_t key = 0;
        Rect bounds;
    };

    void Mark(const Rect& bounds);
    std::vector<Rect> Areas() const;

    std::vector<Drawn> earlier, now;
    bool forgotten = true;
    glm::ivec2 earlierSize{};
    Color earlierBackground;
    glm::ivec2 tiles{};
    std::vector<bool> changed;  // a flag for each tile, row by row
};
