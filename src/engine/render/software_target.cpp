/*
 * Turns a frame's batches into a bitmap on the processor. Show finds the areas that changed, lets
 * KeepBehind maintain a picture of the leading batches that stand still, and has Draw repaint
 * those areas over it. Draw splits the work into bands of rows for the workers. In a band the
 * opaque batches go first, from front to back, then the background, then the blended ones from
 * back to front. The buffers are members, so that one frame reuses those of the last.
 */
#include "engine/render/software_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "base/owned.h"
#include "engine/render/rasteriser.h"

namespace {

// Each thread draws bands of this many rows at a time.
constexpr int bandRows = 32;
// What lies behind everything that changes is kept once it has stood still this long.
constexpr int framesBeforeKept = 10;

// The seed is shifted into the result, so the order of the values counts as well.
std::uint64_t Mixed(std::uint64_t seed, std::uint64_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
}

// What a batch draws.
std::uint64_t KeyOf(const Batch& batch) {
    std::uint64_t key = std::hash<std::string_view>{}(
        {reinterpret_cast<const char*>(batch.vertices.data()), batch.vertices.size() * sizeof(Vertex)});
    // Only the texture's address goes in, not its pixels. New pixels in an old texture leave the
    // key as it was, which is why Show starts anew after a paste.
    key = Mixed(key, std::uint64_t(reinterpret_cast<std::uintptr_t>(batch.texture)));
    // Opaque is bit 1 and sharp is bit 0, so the four combinations give 0 to 3.
    key = Mixed(key, std::uint64_t(batch.opaque) << 1 | std::uint64_t(batch.sharp));
    return Mixed(
        key, std::hash<std::string_view>{}({reinterpret_cast<const char*>(&batch.clip), sizeof batch.clip}));
}

}  // namespace

SoftwareTarget::SoftwareTarget(int threads) : workers(threads) {}

std::unique_ptr<Texture> SoftwareTarget::MakeTexture(glm::ivec2 size) {
    return std::make_unique<PictureTexture>(size, pasted);
}

void SoftwareTarget::Show(glm::ivec2 size, Color background, std::span<const Batch> batches) {
    if (picture.width != size.x || picture.height != size.y) picture = Bitmap(size.x, size.y);
    // What a pasted texture showed before is not known.
    const bool anew = std::exchange(pasted, false) || !redrawsOnlyChanges;
    if (anew) changes.Forget();
    redrawn = changes.Since(size, background, batches);
    opaque = blended = 0;
    // This may draw too, so it runs after the counts are zeroed, which then include its pixels. It
    // runs before the frame's own Draw, which starts at the behindCount that it settles.
    KeepBehind(size, background, batches, anew);
    Draw(picture, batches, behindCount, redrawn, behindCount > 0 ? &behind : nullptr, background);
}

// The first batches that have not changed for a while are drawn once into a picture of their own, from which
// each frame then starts.
void SoftwareTarget::KeepBehind(glm::ivec2 size, Color background, std::span<const Batch> batches,
                                bool anew) {
    keys.clear();
    for (const Batch& batch : batches) keys.push_back(KeyOf(batch));
    // The length of the common beginning: keys A B C D after A B X D give 2, though D is the same.
    const auto unchanged = std::size_t(std::ranges::mismatch(keys, earlierKeys).in1 - keys.begin());
    std::swap(keys, earlierKeys);
    // Counts frames in a row with the same length of unchanged beginning. A new length starts
    // again from 0, so the picture is made ten frames after that.
    steadyFrames = unchanged == earlierUnchanged ? steadyFrames + 1 : 0;
    earlierUnchanged = unchanged;

    // The kept picture goes as soon as one of its own batches changes. When more batches than it
    // holds stand still, it stays in use until a longer one replaces it.
    if (anew || unchanged < behindCount || !(background == behindBackground) || behind.width != size.x ||
        behind.height != size.y)
        behindCount = 0;
    // If no batch changed at all, there is nothing to set the beginning apart from, so no picture
    // is made.
    if (anew || unchanged <= behindCount || unchanged == batches.size() || steadyFrames < framesBeforeKept)
        return;
    if (behind.width != size.x || behind.height != size.y) behind = Bitmap(size.x, size.y);
    const Rect whole{{0, 0}, size};
    Draw(behind, batches.first(unchanged), 0, std::span(&whole, 1), nullptr, background);
    behindCount = unchanged;
    behindBackground = background;
}

// Batches from the first given on, within the areas, over what lies behind them or else the background.
void SoftwareTarget::Draw(Bitmap& into, std::span<const Batch> batches, std::size_t first,
                          std::span<const Rect> areas, const Bitmap* under, Color background) {
    // Grows but does not shrink. Places match those in batches, so entries before first are left
    // from earlier and must not be used.
    prepared.resize(std::max(prepared.size(), batches.size()));
    for (std::size_t batch = first; batch < batches.size(); ++batch)
        prepared[batch].Prepare(batches[batch], areas);
    // Rounded up: 720 rows make 23 bands, the last of them with 16 rows.
    const int bands = (into.height + bandRows - 1) / bandRows;
    bandDepths.resize(std::size_t(bands));
    bandFill.assign(std::size_t(bands), {});
    // Runs on several threads at once. A band writes to its own rows, depths and fill count, so no
    // lock is needed; the vectors must have their final size before the workers start.
    const auto drawBand = [&](int index) {
        const Rect rows{{0, index * bandRows}, {into.width, std::min((index + 1) * bandRows, into.height)}};
        std::vector<Depth>& depths = bandDepths[std::size_t(index)];
        depths.resize(std::size_t(into.width) * bandRows);
        Band band{into, depths, index * bandRows};
        Fill& fill = bandFill[std::size_t(index)];
        for (const Rect& area : areas) {
            const Rect within = area.Intersection(rows);
            if (!(within.min.x < within.max.x && within.min.y < within.max.y)) continue;
            for (int y = int(within.min.y); y < int(within.max.y); ++y)
                std::fill_n(band.Nearest(int(within.min.x), y), int(within.max.x - within.min.x), Depth(0));
            // Counts down to first itself without taking the unsigned index below zero. Batch 0
            // has depth 1, which leaves 0 for pixels that no batch has covered.
            for (std::size_t batch = batches.size(); batch-- > first;) {
                if (!batches[batch].opaque) continue;
                band.depth = Depth(batch + 1);
                prepared[batch].Fill(band, within);
            }
            // Taken and reset, so that the next pass counts from zero.
            fill.opaque += std::exchange(band.filled, 0);
            under ? FillBackground(band, within, *under) : FillBackground(band, within, background);
            for (std::size_t batch = first; batch < batches.size(); ++batch) {
                if (batches[batch].opaque) continue;
                band.depth = Depth(batch + 1);
                prepared[batch].Fill(band, within);
            }
            fill.blended += std::exchange(band.filled, 0);
        }
    };
    workers.ForEach(bands, drawBand);
    for (const Fill& fill : bandFill) {
        opaque += fill.opaque;
        blended += fill.blended;
    }
}

void SavePng(const Bitmap& picture, const std::filesystem::path& file) {
    // The surface borrows the picture's pixels without copying them, so the picture must outlive
    // it. The format has no alpha, so the file is opaque.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.pixels.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_XRGB8888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(file.string() + ": cannot be written: " + SDL_GetError());
}
