#pragma once

#include <filesystem>
#include <memory>

#include "base/workers.h"
#include "engine/render/frame_changes.h"
#include "engine/render/rasteriser.h"
#include "engine/render/render_target.h"

// Draws into memory, on the processor. It filters and blends as OpenGL does, which SDL's own software
// renderer does not, so a screenshot shows what a player sees. It keeps the last frame, and draws again only
// what has changed since, over a picture of what lies behind all that changes.
class SoftwareTarget : public RenderTarget {
public:
    // Draws with that many threads, the caller's among them.
    explicit SoftwareTarget(int threads = 1);

    std::unique_ptr<Texture> MakeTexture(glm::ivec2 size) override;
    void Show(glm::ivec2 size, Color background, std::span<const Batch> batches) override;

    const Bitmap& Picture() const { return picture; }
    // The areas that the last frame drew anew, in whole pixels.
    const std::vector<Rect>& Redrawn() const { return redrawn; }
    // How many pixels the last frame's pictures filled, without the background.
    struct Fill {
        std::int64_t opaque = 0, blended = 0;
    };
    Fill Filled() const { return {opaque, blended}; }
    // Every frame is drawn whole, which only a comparison of the two wants.
    bool redrawsOnlyChanges = true;

private:
    void KeepBehind(glm::ivec2 size, Color background, std::span<const Batch> batches, bool anew);
    void Draw(Bitmap& into, std::span<const Batch> batches, std::size_t first, std::span<const Rect> areas,
              const Bitmap* under, Color background);

    Bitmap picture;
    FrameChanges changes;
    bool pasted = false;  // into a texture, since the last frame
    std::vector<Rect> redrawn;
    std::int64_t opaque = 0, blended = 0;  // pixels filled

    // The first batches, drawn over the background.
    Bitmap behind;
    std::size_t behindCount = 0;  // none without the picture
    Color behindBackground;
    std::vector<std::uint64_t> keys, earlierKeys;  // of each batch
    std::size_t earlierUnchanged = 0;              // first batches that did not change
    int steadyFrames = 0;                          // in which as many did not

    std::vector<PreparedBatch> prepared;  // of this frame's batches
    std::vector<std::vector<Depth>> bandDepths;
    std::vector<Fill> bandFill;
    Workers workers;
};

// Throws when the file cannot be written.
void SavePng(const Bitmap& picture, const std::filesystem::path& file);
