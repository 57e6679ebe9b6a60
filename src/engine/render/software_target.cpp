#include "engine/render/software_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/owned.h"

namespace {

using Channels = glm::vec4;  // red, green, blue and alpha, 0 to 255

constexpr float subpixels = 256;

struct SoftwareTexture : Texture {
    Bitmap bitmap;

    explicit SoftwareTexture(glm::ivec2 size) : bitmap(size.x, size.y) {}
    void Paste(const Bitmap& pixels, int left, int top) override { bitmap.Paste(pixels, left, top); }
};

Channels Unpack(std::uint32_t pixel) {
    return {pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff, pixel >> 24};
}

std::uint32_t PackOpaque(Channels colour) {
    const glm::ivec3 whole(glm::min(colour + 0.5f, 255.f));
    return 0xff000000 | whole.r << 16 | whole.g << 8 | whole.b;
}

// Mixes two channels with each multiplication.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, float share) {
    constexpr std::uint32_t everyOther = 0x00ff00ff;
    const auto weight = std::uint32_t(share * 256);
    const auto mix = [&](int shift) {
        return ((from >> shift & everyOther) * (256 - weight) + (to >> shift & everyOther) * weight) >> 8 &
               everyOther;
    };
    return mix(0) | mix(8) << 8;
}

std::uint32_t Sample(const Bitmap& bitmap, Vec2 uv) {
    const float u = std::clamp(uv.x * bitmap.width - 0.5f, 0.f, bitmap.width - 1.001f);
    const float v = std::clamp(uv.y * bitmap.height - 0.5f, 0.f, bitmap.height - 1.001f);
    const int x = int(u), y = int(v);
    return Mix(Mix(bitmap.At(x, y), bitmap.At(x + 1, y), u - x),
               Mix(bitmap.At(x, y + 1), bitmap.At(x + 1, y + 1), u - x), v - y);
}

// The first pixel whose centre is not before the edge. Triangles that share an edge share no pixel.
int FirstPixel(float edge, float least, float most) {
    return int(std::ceil(std::clamp(edge, least, most) - 0.5f));
}

Vertex Crossing(const Vertex& upper, const Vertex& lower, float y) {
    const float share = (y - upper.position.y) / (lower.position.y - upper.position.y);
    return {upper.position + (lower.position - upper.position) * share,
            {},
            upper.uv + (lower.uv - upper.uv) * share};
}

void FillTriangle(Bitmap& picture, const Batch& batch, std::array<Vertex, 3> corners) {
    for (auto& corner : corners) corner.position = glm::round(corner.position * subpixels) / subpixels;
    std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
    const auto& [top, middle, bottom] = corners;
    const auto* texture = static_cast<const SoftwareTexture*>(batch.texture);
    const Channels tint = Channels(top.tint[0], top.tint[1], top.tint[2], top.tint[3]) / 255.f;
    const auto& [least, most] = batch.clip;

    const int endY = FirstPixel(bottom.position.y, least.y, most.y);
    for (int y = FirstPixel(top.position.y, least.y, most.y); y < endY; ++y) {
        const float centre = y + 0.5f;
        Vertex left = Crossing(top, bottom, centre);
        Vertex right =
            centre < middle.position.y ? Crossing(top, middle, centre) : Crossing(middle, bottom, centre);
        if (left.position.x > right.position.x) std::swap(left, right);
        const Vec2 uvPerPixel = (right.uv - left.uv) / (right.position.x - left.position.x);

        const int endX = FirstPixel(right.position.x, least.x, most.x);
        for (int x = FirstPixel(left.position.x, least.x, most.x); x < endX; ++x) {
            const std::uint32_t texel =
                texture ? Sample(texture->bitmap, left.uv + uvPerPixel * (x + 0.5f - left.position.x))
                        : 0xffffffff;
            if (!texel) continue;
            const Channels colour = Unpack(texel) * tint;
            auto& pixel = picture.At(x, y);
            pixel = PackOpaque(batch.opaque ? colour : colour + Unpack(pixel) * (1 - colour.a / 255));
        }
    }
}

}  // namespace

std::unique_ptr<Texture> SoftwareTarget::MakeTexture(glm::ivec2 size) {
    return std::make_unique<SoftwareTexture>(size);
}

void SoftwareTarget::Show(glm::ivec2 size, Color background, std::span<const Batch> batches) {
    picture = Bitmap(size.x, size.y);
    std::ranges::fill(picture.pixels,
                      PackOpaque(Channels(background.r, background.g, background.b, 1) * 255.f));
    for (const Batch& batch : batches) {
        for (auto corner = batch.vertices.begin(); corner != batch.vertices.end(); corner += 3)
            FillTriangle(picture, batch, {corner[0], corner[1], corner[2]});
    }
}

void SavePng(const Bitmap& picture, const std::filesystem::path& file) {
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.pixels.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_XRGB8888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(file.string() + ": cannot be written: " + SDL_GetError());
}
