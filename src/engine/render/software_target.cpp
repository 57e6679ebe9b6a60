#include "engine/render/software_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "base/owned.h"
#include "engine/render/rasteriser.h"

namespace {

// Each thread draws bands of this many rows at a time.
constexpr int bandRows = 32;

}  // namespace

SoftwareTarget::SoftwareTarget(int threads) : workers(threads) {}

SoftwareTarget::Fill SoftwareTarget::Filled() const {
    return {std::accumulate(opaque.begin(), opaque.end(), std::int64_t(0)),
            std::accumulate(blended.begin(), blended.end(), std::int64_t(0))};
}

std::unique_ptr<Texture> SoftwareTarget::MakeTexture(glm::ivec2 size) {
    return std::make_unique<PictureTexture>(size, pasted);
}

void SoftwareTarget::Show(glm::ivec2 size, Color background, std::span<const Batch> batches) {
    if (picture.width != size.x || picture.height != size.y) picture = Bitmap(size.x, size.y);
    // What a pasted texture showed before is not known.
    if (std::exchange(pasted, false) || !redrawsOnlyChanges) changes.Forget();
    redrawn = changes.Since(size, background, batches);

    prepared.resize(std::max(prepared.size(), batches.size()));
    for (std::size_t batch = 0; batch < batches.size(); ++batch)
        prepared[batch].Prepare(batches[batch], redrawn);
    const int bands = (size.y + bandRows - 1) / bandRows;
    bandDepths.resize(std::size_t(bands));
    opaque.assign(std::size_t(bands), 0);
    blended.assign(std::size_t(bands), 0);
    const auto drawBand = [&](int index) {
        const Rect rows{{0, index * bandRows}, {size.x, std::min((index + 1) * bandRows, size.y)}};
        std::vector<Depth>& depths = bandDepths[std::size_t(index)];
        depths.resize(std::size_t(size.x) * bandRows);
        Band band{picture, depths, index * bandRows};
        for (const Rect& area : redrawn) {
            const Rect within = area.Intersection(rows);
            if (!(within.min.x < within.max.x && within.min.y < within.max.y)) continue;
            for (int y = int(within.min.y); y < int(within.max.y); ++y)
                std::fill_n(band.Nearest(int(within.min.x), y), int(within.max.x - within.min.x), Depth(0));
            for (std::size_t batch = batches.size(); batch-- > 0;) {
                if (!batches[batch].opaque) continue;
                band.depth = Depth(batch + 1);
                prepared[batch].Fill(band, within);
            }
            opaque[std::size_t(index)] += band.filled;
            band.filled = 0;
            FillBackground(band, within, background);
            for (std::size_t batch = 0; batch < batches.size(); ++batch) {
                if (batches[batch].opaque) continue;
                band.depth = Depth(batch + 1);
                prepared[batch].Fill(band, within);
            }
            blended[std::size_t(index)] += band.filled;
            band.filled = 0;
        }
    };
    workers.ForEach(bands, drawBand);
}

void SavePng(const Bitmap& picture, const std::filesystem::path& file) {
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.pixels.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_XRGB8888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(file.string() + ": cannot be written: " + SDL_GetError());
}
