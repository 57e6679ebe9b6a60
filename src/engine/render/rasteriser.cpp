#include "engine/render/rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Corners are placed on a grid of this many steps a pixel, as a graphics card places them.
constexpr float subpixels = 256;
// Texel coordinates have this many bits after the point: enough that a step along a row, added over the
// widest screen, is still exact to far less than the 8 bits that filtering weighs with.
constexpr int fractionBits = 32;
constexpr double fixedOne = double(std::int64_t(1) << fractionBits);
constexpr std::uint32_t opaqueAlpha = 0xff000000;
constexpr std::uint32_t white = 0xffffffff;

#if defined(__SSE2__)

// Two pixels' channels, widened to 16 bits: blue, green, red and alpha of each, as they lie in memory. Where
// only one pixel is meant, it is the first four.
using Channels = __m128i;

[[gnu::always_inline]] inline Channels Widen(std::uint32_t first, std::uint32_t second = 0) {
    return _mm_unpacklo_epi8(_mm_cvtsi64_si128(std::int64_t(first | std::uint64_t(second) << 32)),
                             _mm_setzero_si128());
}

// The first pixel, with each channel at most 255.
[[gnu::always_inline]] inline std::uint32_t Narrow(Channels channels) {
    return std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(channels, channels)));
}

// Divided by 255 and rounded, up to 255 * 255.
[[gnu::always_inline]] inline Channels Over255(Channels channels) {
    channels = _mm_add_epi16(channels, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(channels, _mm_srli_epi16(channels, 8)), 8);
}

// How much of the second of two texels filtering takes, 0 to 255 of 256: the first pixel's share in each of
// its channels, and the second's.
using Weight = __m128i;

[[gnu::always_inline]] inline Weight WeightOf(std::int64_t coordinate) {
    const auto second = std::int16_t(coordinate >> (fractionBits - 8) & 0xff),
               first = std::int16_t(256 - second);
    return _mm_unpacklo_epi64(_mm_set1_epi16(first), _mm_set1_epi16(second));
}

// Between the two pixels, in both halves, rounded.
[[gnu::always_inline]] inline Channels Mix(Channels pair, Weight weight) {
    const Channels weighed = _mm_add_epi16(_mm_mullo_epi16(pair, weight), _mm_set1_epi16(64));
    return _mm_srli_epi16(_mm_add_epi16(weighed, _mm_shuffle_epi32(weighed, _MM_SHUFFLE(1, 0, 3, 2))), 8);
}

// Filtering is done down first, between the texels of a column above and below, and then across, between two
// such columns.
using Column = Channels;

[[gnu::always_inline]] inline Column Down(std::uint32_t above, std::uint32_t below, Weight down) {
    return Mix(Widen(above, below), down);
}

[[gnu::always_inline]] inline std::uint32_t Across(Column left, Column right, Weight across) {
    return Narrow(Mix(_mm_unpacklo_epi64(left, right), across));
}

Channels TintChannels(const Tint& tint) {
    return _mm_set_epi16(0, 0, 0, 0, tint[3], tint[0], tint[1], tint[2]);
}

// How a texel becomes a pixel: multiplied by the tint, and over what is below it unless the batch is opaque.
// A tint without alpha adds its light.
template <bool opaque, bool untinted>
[[gnu::always_inline]] inline std::uint32_t Shade(std::uint32_t texel, Channels tint, std::uint32_t below) {
    if (untinted && (opaque || texel >= opaqueAlpha)) return texel | opaqueAlpha;
    Channels colour = Widen(texel);
    if (!untinted) colour = Over255(_mm_mullo_epi16(colour, tint));
    if (!opaque) {
        const Channels kept =
            _mm_sub_epi16(_mm_set1_epi16(255), _mm_shufflelo_epi16(colour, _MM_SHUFFLE(3, 3, 3, 3)));
        colour = _mm_add_epi16(colour, Over255(_mm_mullo_epi16(Widen(below), kept)));
    }
    return Narrow(colour) | opaqueAlpha;
}

// Two pixels filtered at once, each between four texels, those of the second in the high half.
[[gnu::always_inline]] inline std::array<std::uint32_t, 2> FilterTwo(const std::uint32_t* first,
                                                                     const std::uint32_t* second, int width,
                                                                     std::int64_t s0, std::int64_t t0,
                                                                     std::int64_t s1, std::int64_t t1) {
    const auto weights = [](std::int64_t one, std::int64_t other) {
        const auto share = [](std::int64_t coordinate) {
            return std::int16_t(coordinate >> (fractionBits - 8) & 0xff);
        };
        return _mm_unpacklo_epi64(_mm_set1_epi16(share(one)), _mm_set1_epi16(share(other)));
    };
    const auto mix = [](Channels from, Channels to, Channels weight) {
        const Channels rest = _mm_sub_epi16(_mm_set1_epi16(256), weight);
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(from, rest), _mm_mullo_epi16(to, weight)),
                          _mm_set1_epi16(128)),
            8);
    };
    const Channels down = weights(t0, t1);
    const Channels left = mix(Widen(first[0], second[0]), Widen(first[width], second[width]), down);
    const Channels right = mix(Widen(first[1], second[1]), Widen(first[width + 1], second[width + 1]), down);
    const Channels both = _mm_packus_epi16(mix(left, right, weights(s0, s1)), _mm_setzero_si128());
    return {std::uint32_t(_mm_cvtsi128_si32(both)),
            std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(both, 4)))};
}

#else

// A pixel's channels: blue, green, red and alpha, as they lie in memory.
using Channels = std::array<std::uint32_t, 4>;

[[gnu::always_inline]] inline Channels Widen(std::uint32_t pixel) {
    return {pixel & 0xff, pixel >> 8 & 0xff, pixel >> 16 & 0xff, pixel >> 24};
}

[[gnu::always_inline]] inline std::uint32_t Narrow(const Channels& channels) {
    std::uint32_t pixel = 0;
    for (int channel = 0; channel < 4; ++channel) pixel |= std::min(channels[channel], 255u) << (8 * channel);
    return pixel;
}

[[gnu::always_inline]] inline std::uint32_t Over255(std::uint32_t value) {
    return (value + 128 + ((value + 128) >> 8)) >> 8;
}

// How much of the second of two texels filtering takes, 0 to 255 of 256.
using Weight = std::uint32_t;

[[gnu::always_inline]] inline Weight WeightOf(std::int64_t coordinate) {
    return std::uint32_t(coordinate >> (fractionBits - 8) & 0xff);
}

// Between two pixels, two channels at a time, rounded.
[[gnu::always_inline]] inline std::uint32_t Mix(std::uint32_t from, std::uint32_t to, Weight weight) {
    constexpr std::uint32_t everyOther = 0x00ff00ff;
    const auto mix = [&](int shift) {
        return ((from >> shift & everyOther) * (256 - weight) + (to >> shift & everyOther) * weight +
                0x00800080) >>
                   8 &
               everyOther;
    };
    return mix(0) | mix(8) << 8;
}

using Column = std::uint32_t;

[[gnu::always_inline]] inline Column Down(std::uint32_t above, std::uint32_t below, Weight down) {
    return Mix(above, below, down);
}

[[gnu::always_inline]] inline std::uint32_t Across(Column left, Column right, Weight across) {
    return Mix(left, right, across);
}

Channels TintChannels(const Tint& tint) { return {tint[2], tint[1], tint[0], tint[3]}; }

template <bool opaque, bool untinted>
[[gnu::always_inline]] inline std::uint32_t Shade(std::uint32_t texel, const Channels& tint,
                                                  std::uint32_t below) {
    if (untinted && (opaque || texel >= opaqueAlpha)) return texel | opaqueAlpha;
    Channels colour = Widen(texel);
    if (!untinted)
        for (int channel = 0; channel < 4; ++channel)
            colour[channel] = Over255(colour[channel] * tint[channel]);
    if (!opaque) {
        const Channels under = Widen(below);
        for (int channel = 0; channel < 3; ++channel)
            colour[channel] += Over255(under[channel] * (255 - colour[3]));
    }
    return Narrow(colour) | opaqueAlpha;
}

#endif

// Between four texels, two above and two below.
[[gnu::always_inline]] inline std::uint32_t Filter(const std::uint32_t* above, const std::uint32_t* below,
                                                   Weight across, Weight down) {
    return Across(Down(above[0], below[0], down), Down(above[1], below[1], down), across);
}

#if !defined(__SSE2__)
[[gnu::always_inline]] inline std::array<std::uint32_t, 2> FilterTwo(const std::uint32_t* first,
                                                                     const std::uint32_t* second, int width,
                                                                     std::int64_t s0, std::int64_t t0,
                                                                     std::int64_t s1, std::int64_t t1) {
    return {Filter(first, first + width, WeightOf(s0), WeightOf(t0)),
            Filter(second, second + width, WeightOf(s1), WeightOf(t1))};
}
#endif

// How a run of pixels reads its texture: not at all, the nearest texel, or filtered between four. A run that
// stays on one row of texels is level.
enum class Sampling { none, nearest, filtered, level };

// Where a run of pixels reads its texture, in texels with fractionBits after the point. The coordinates are
// rounded already: their whole part is the texel that sampling starts from.
struct TexelWalk {
    std::int64_t s = 0, t = 0, ds = 0, dt = 0;
    std::int64_t mostS = 0, mostT = 0;  // past these the texture's edge is repeated
    const Bitmap* bitmap = nullptr;
};

template <bool clamps>
[[gnu::always_inline]] inline std::int64_t Clamped(std::int64_t coordinate, std::int64_t most) {
    return clamps ? std::clamp<std::int64_t>(coordinate, 0, most) : coordinate;
}

// How near a run of pixels lies: each pixel is filled only where no nearer opaque batch has been, and an
// opaque one then marks it as its own.
struct DepthWalk {
    Depth* nearest = nullptr;  // for the run's first pixel
    Depth depth = 0;           // the run's own
};

// Returns how many pixels it filled.
template <Sampling sampling, bool opaque, bool untinted, bool clamps>
int FillRun(std::uint32_t* pixel, int count, TexelWalk walk, DepthWalk depths, Channels tint) {
    int filled = 0;
    const std::uint32_t* const end = pixel + count;
    Depth* nearest = depths.nearest;
    const auto shows = [&] { return *nearest < depths.depth; };
    const auto put = [&](std::uint32_t texel) {
        if (!texel) return;
        *pixel = Shade<opaque, untinted>(texel, tint, *pixel);
        if (opaque) *nearest = depths.depth;
    };
    const auto next = [&] {
        ++pixel, ++nearest;
        walk.s += walk.ds;
        walk.t += walk.dt;
    };
    if constexpr (sampling == Sampling::none) {
        for (; pixel != end; next()) {
            if (shows()) ++filled, put(white);
        }
    } else {
        const std::uint32_t* const texels = walk.bitmap->pixels.data();
        const int width = walk.bitmap->width;
        if constexpr (sampling == Sampling::nearest || sampling == Sampling::filtered) {
            const auto at = [&](std::int64_t s, std::int64_t t) {
                return texels + (t >> fractionBits) * width + (s >> fractionBits);
            };
            const auto inked = [&](const std::uint32_t* texel) {
                return texel[0] | texel[1] | texel[width] | texel[width + 1];
            };
            for (; pixel != end; next()) {
                if (!shows()) continue;
                ++filled;
                const std::int64_t s = Clamped<clamps>(walk.s, walk.mostS),
                                   t = Clamped<clamps>(walk.t, walk.mostT);
                const std::uint32_t* texel = at(s, t);
                if (sampling == Sampling::nearest) {
                    put(*texel);
                } else if (pixel + 1 != end && nearest[1] < depths.depth) {
                    // With the next pixel, whose filtering takes about as long.
                    const std::int64_t nextS = Clamped<clamps>(walk.s + walk.ds, walk.mostS),
                                       nextT = Clamped<clamps>(walk.t + walk.dt, walk.mostT);
                    const std::uint32_t* nextTexel = at(nextS, nextT);
                    const bool both = inked(texel) || inked(nextTexel);
                    const auto [first, second] = both ? FilterTwo(texel, nextTexel, width, s, t, nextS, nextT)
                                                      : std::array<std::uint32_t, 2>{};
                    put(first);
                    next();
                    ++filled;
                    put(second);
                } else if (inked(texel)) {
                    put(Filter(texel, texel + width, WeightOf(s), WeightOf(t)));
                }
            }
        } else {
            // The rows of texels and the weight between them hold for the whole run, and each column of two
            // texels is mixed down once for all the pixels that read it.
            const std::int64_t t = Clamped<clamps>(walk.t, walk.mostT);
            const std::uint32_t* const above = texels + (t >> fractionBits) * width;
            const std::uint32_t* const below = above + width;
            const Weight down = WeightOf(t);
            std::int64_t column = -2;  // of the left one of the two
            Column left{}, right{};
            bool clear = true;
            for (; pixel != end; next()) {
                if (!shows()) continue;
                ++filled;
                const std::int64_t s = Clamped<clamps>(walk.s, walk.mostS);
                if (const std::int64_t x = s >> fractionBits; x != column) {
                    left = x == column + 1 ? right : Down(above[x], below[x], down);
                    right = Down(above[x + 1], below[x + 1], down);
                    clear = !(above[x] | below[x] | above[x + 1] | below[x + 1]);
                    column = x;
                }
                if (!clear) put(Across(left, right, WeightOf(s)));
            }
        }
    }
    return filled;
}

using Run = int (*)(std::uint32_t*, int, TexelWalk, DepthWalk, Channels);

template <Sampling sampling, bool opaque, bool untinted>
Run ChooseClamping(bool clamps) {
    return clamps ? FillRun<sampling, opaque, untinted, true> : FillRun<sampling, opaque, untinted, false>;
}

template <Sampling sampling>
Run ChooseRun(bool opaque, bool untinted, bool clamps) {
    if (opaque) {
        return untinted ? ChooseClamping<sampling, true, true>(clamps)
                        : ChooseClamping<sampling, true, false>(clamps);
    }
    return untinted ? ChooseClamping<sampling, false, true>(clamps)
                    : ChooseClamping<sampling, false, false>(clamps);
}

Run ChooseRun(Sampling sampling, bool opaque, bool untinted, bool clamps) {
    switch (sampling) {
        case Sampling::none: return ChooseRun<Sampling::none>(opaque, untinted, false);
        case Sampling::nearest: return ChooseRun<Sampling::nearest>(opaque, untinted, clamps);
        case Sampling::filtered: return ChooseRun<Sampling::filtered>(opaque, untinted, clamps);
        case Sampling::level: break;
    }
    return ChooseRun<Sampling::level>(opaque, untinted, clamps);
}

// The first pixel whose centre is not before the edge.
int FirstPixel(float edge, float least, float most) {
    const float centre = std::clamp(edge, least, most) - 0.5f;
    const int whole = int(centre);  // rounded towards zero, and then up
    return whole + int(float(whole) < centre);
}

std::int64_t Fixed(double texels) {
    const double fixed = texels * fixedOne + 0.5;
    const auto whole = std::int64_t(fixed);  // rounded towards zero, and then down
    return whole - std::int64_t(double(whole) > fixed);
}

// Whether a triangle fills any pixel: one without area, or with corners out of all reach, fills none. Worked
// out as its plane is, in doubles, where corners on the grid give it exactly.
bool Fills(Vec2 a, Vec2 b, Vec2 c) {
    const double twiceArea =
        (double(b.x) - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (double(b.y) - a.y);
    return twiceArea != 0 && std::isfinite(twiceArea);
}

// Texture coordinates over a polygon's plane, in texels.
struct TexelPlane {
    glm::dvec2 atOrigin{}, perX{}, perY{};

    TexelPlane(const std::array<Vertex, 3>& corners, glm::ivec2 textureSize) {
        const glm::dvec2 a = corners[0].position, b = corners[1].position, c = corners[2].position;
        const glm::dvec2 size = textureSize;
        const glm::dvec2 ua = glm::dvec2(corners[0].uv) * size, ub = glm::dvec2(corners[1].uv) * size,
                         uc = glm::dvec2(corners[2].uv) * size;
        const double twiceArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        perX = ((ub - ua) * (c.y - a.y) - (uc - ua) * (b.y - a.y)) / twiceArea;
        perY = ((uc - ua) * (b.x - a.x) - (ub - ua) * (c.x - a.x)) / twiceArea;
        // Texel centres lie half a texel in.
        atOrigin = ua - perX * a.x - perY * a.y - 0.5;
    }

    glm::dvec2 At(double x, double y) const { return atOrigin + perX * x + perY * y; }
};

Vec2 OnGrid(Vec2 position) { return glm::round(position * subpixels) / subpixels; }

}  // namespace

// What filling a polygon's rows takes: where they read the texture, and how they are filled.
class PreparedBatch::Rows {
public:
    Rows(const Batch& batch, const std::array<Vertex, 3>& corners) : tint(TintChannels(corners[0].tint)) {
        const auto* texture = static_cast<const PictureTexture*>(batch.texture);
        walk.bitmap = texture ? &texture->bitmap : nullptr;
        const bool untinted = corners[0].tint == Tint{255, 255, 255, 255};
        if (!walk.bitmap) {
            plain = ChooseRun(Sampling::none, batch.opaque, untinted, false);
            return;
        }
        const Bitmap& bitmap = *walk.bitmap;
        plane.emplace(corners, glm::ivec2(bitmap.width, bitmap.height));
        walk.ds = Fixed(plane->perX.x);
        walk.dt = Fixed(plane->perX.y);
        // Filtering also reads the texels after the one that it starts from.
        sharp = batch.sharp;
        const auto most = [&](int texels) { return sharp ? Fixed(texels) - 1 : Fixed(texels - 1.001); };
        walk.mostS = most(bitmap.width);
        walk.mostT = most(bitmap.height);
        Sampling sampling = Sampling::filtered;
        if (sharp)
            sampling = Sampling::nearest;
        else if (walk.dt == 0)
            sampling = Sampling::level;
        plain = ChooseRun(sampling, batch.opaque, untinted, false);
        clamped = ChooseRun(sampling, batch.opaque, untinted, true);
        // Rounded to the nearest texel, or to the nearest of the 256 steps that filtering weighs between two.
        rowStart = plane->At(0.5, 0) + (sharp ? 0.5 : 0.5 / 256);
    }

    // From a first pixel to the one before an end.
    void Fill(Band& band, int y, int first, int end) const {
        if (first >= end) return;
        const DepthWalk depths{band.Nearest(first, y), band.depth};
        std::uint32_t* const pixel = &band.picture.At(first, y);
        if (!plane) {
            band.filled += plain(pixel, end - first, walk, depths, tint);
            return;
        }
        // Counted from the row's start, so that a pixel reads the same texels however the row is cut.
        const glm::dvec2 start = rowStart + plane->perY * (double(y) + 0.5);
        TexelWalk row = walk;
        row.s = Fixed(start.x) + walk.ds * first;
        row.t = Fixed(start.y) + walk.dt * first;
        const std::int64_t lastS = row.s + walk.ds * (end - 1 - first),
                           lastT = row.t + walk.dt * (end - 1 - first);
        const bool clamps = std::min(row.s, lastS) < 0 || std::max(row.s, lastS) > walk.mostS ||
                            std::min(row.t, lastT) < 0 || std::max(row.t, lastT) > walk.mostT;
        band.filled += (clamps ? clamped : plain)(pixel, end - first, row, depths, tint);
    }

private:
    Channels tint;
    TexelWalk walk;
    std::optional<TexelPlane> plane;
    glm::dvec2 rowStart{};  // where the row through the top of the picture starts, in texels
    bool sharp = false;
    Run plain = nullptr, clamped = nullptr;
};

// A triangle, or two that make a rectangle upright on the screen, with its corners on the grid.
struct PreparedBatch::Polygon {
    Rect bounds;
    bool upright = false;
    Vec2 top, middle, bottom;       // of a triangle, from the top down
    std::array<float, 3> slopes{};  // across for each step down, from top to bottom, top to middle, middle on
    Rows rows;

    void Fill(Band& band, const Rect& clip) const {
        if (!bounds.Overlaps(clip)) return;
        if (upright) {
            const int left = FirstPixel(bounds.min.x, clip.min.x, clip.max.x);
            const int right = FirstPixel(bounds.max.x, clip.min.x, clip.max.x);
            const int endY = FirstPixel(bounds.max.y, clip.min.y, clip.max.y);
            for (int y = FirstPixel(bounds.min.y, clip.min.y, clip.max.y); y < endY; ++y)
                rows.Fill(band, y, left, right);
            return;
        }
        const int endY = FirstPixel(bottom.y, clip.min.y, clip.max.y);
        for (int y = FirstPixel(top.y, clip.min.y, clip.max.y); y < endY; ++y) {
            const float centre = float(y) + 0.5f;
            float left = top.x + (centre - top.y) * slopes[0];
            float right = centre < middle.y ? top.x + (centre - top.y) * slopes[1]
                                            : middle.x + (centre - middle.y) * slopes[2];
            if (left > right) std::swap(left, right);
            rows.Fill(band, y, FirstPixel(left, clip.min.x, clip.max.x),
                      FirstPixel(right, clip.min.x, clip.max.x));
        }
    }
};

PreparedBatch::PreparedBatch() = default;
PreparedBatch::PreparedBatch(PreparedBatch&&) noexcept = default;
PreparedBatch& PreparedBatch::operator=(PreparedBatch&&) noexcept = default;
PreparedBatch::~PreparedBatch() = default;

void PreparedBatch::Prepare(const Batch& given, std::span<const Rect> areas) {
    batch = &given;
    polygons.clear();
    const auto within = [&](const Rect& bounds) {
        const Rect clip = bounds.Intersection(given.clip);
        return std::ranges::any_of(areas, [&](const Rect& area) { return clip.Overlaps(area); });
    };
    if (!within(given.bounds)) return;
    std::size_t start = 0;
    for (const Piece& piece : given.pieces) {
        const std::span<const Vertex> corners(given.vertices.begin() + long(start),
                                              given.vertices.begin() + long(piece.end));
        start = piece.end;
        if (!within(piece.bounds)) continue;
        if (corners.size() == 6 && AddUpright(corners.first<6>())) continue;
        for (std::size_t corner = 0; corner + 2 < corners.size(); corner += 3)
            AddTriangle({corners[corner], corners[corner + 1], corners[corner + 2]});
    }
    // Opaque pictures are filled from the front, each where none nearer has been.
    if (given.opaque) std::ranges::reverse(polygons);
}

void PreparedBatch::AddTriangle(std::array<Vertex, 3> corners) {
    for (auto& corner : corners) corner.position = OnGrid(corner.position);
    const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position;
    if (!Fills(a, b, c)) return;
    Rows rows(*batch, corners);
    std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
    const Vec2 top = corners[0].position, middle = corners[1].position, bottom = corners[2].position;
    const auto slope = [](Vec2 upper, Vec2 lower) {
        return upper.y < lower.y ? (lower.x - upper.x) / (lower.y - upper.y) : 0.f;
    };
    const Rect bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    polygons.push_back({bounds,
                        false,
                        top,
                        middle,
                        bottom,
                        {slope(top, bottom), slope(top, middle), slope(middle, bottom)},
                        rows});
}

// Two triangles that make a rectangle upright on the screen, over which the texture lies evenly, fill the
// pixels that the rectangle does from the same texels, and are filled as one, row by row.
bool PreparedBatch::AddUpright(std::span<const Vertex, 6> given) {
    std::array<Vertex, 6> corners;
    std::ranges::copy(given, corners.begin());
    for (auto& corner : corners) corner.position = OnGrid(corner.position);
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) bounds = bounds.Union({corner.position, corner.position});
    const auto offCorner = [&](const Vertex& corner) {
        return (corner.position.x != bounds.min.x && corner.position.x != bounds.max.x) ||
               (corner.position.y != bounds.min.y && corner.position.y != bounds.max.y) ||
               corner.tint != corners[0].tint;
    };
    if (std::ranges::any_of(corners, offCorner)) return false;
    // Each triangle leaves out one corner of the rectangle, and the two cover it when those corners are
    // opposite.
    const auto leftOut = [&](int first) -> std::optional<Vec2> {
        const Vec2 a = corners[first].position, b = corners[first + 1].position,
                   c = corners[first + 2].position;
        if (!Fills(a, b, c)) return std::nullopt;
        return (bounds.min + bounds.max) * 2.f - a - b - c;
    };
    const std::optional<Vec2> one = leftOut(0), other = leftOut(3);
    if (!one || !other || one->x == other->x || one->y == other->y) return false;
    const std::array<Vertex, 3> first{corners[0], corners[1], corners[2]};
    if (const auto* texture = static_cast<const PictureTexture*>(batch->texture)) {
        const glm::dvec2 size(texture->bitmap.width, texture->bitmap.height);
        const TexelPlane plane(first, size);
        const auto uneven = [&](const Vertex& corner) {
            const glm::dvec2 off =
                plane.At(corner.position.x, corner.position.y) + 0.5 - glm::dvec2(corner.uv) * size;
            return std::max(std::abs(off.x), std::abs(off.y)) > 1e-3;
        };
        if (std::ranges::any_of(corners, uneven)) return false;
    }
    polygons.push_back({bounds, true, {}, {}, {}, {}, Rows(*batch, first)});
    return true;
}

void PreparedBatch::Fill(Band& band, const Rect& within) const {
    const Rect clip = batch->clip.Intersection(within);
    if (!(clip.min.x < clip.max.x && clip.min.y < clip.max.y)) return;
    for (const Polygon& polygon : polygons) polygon.Fill(band, clip);
}

namespace {

// Each pixel of the area that no opaque batch covers, from what lies at the same place of the picture given.
void FillUncovered(Band& band, const Rect& area, const auto& pixelsAt) {
    const glm::ivec2 first(area.min), end(area.max);
    for (int y = first.y; y < end.y; ++y) {
        std::uint32_t* const shown = &band.picture.At(first.x, y);
        const auto under = pixelsAt(first.x, y);
        const Depth* const nearest = band.Nearest(first.x, y);
        for (int x = 0; x < end.x - first.x; ++x) shown[x] = nearest[x] ? shown[x] : under[x];
    }
}

}  // namespace

void FillBackground(Band& band, const Rect& area, Color colour) {
    const glm::ivec3 bytes(glm::min(glm::vec3(colour.r, colour.g, colour.b) * 255.f + 0.5f, 255.f));
    const std::uint32_t pixel =
        opaqueAlpha | std::uint32_t(bytes.r) << 16 | std::uint32_t(bytes.g) << 8 | bytes.b;
    // The same colour at every place.
    struct Everywhere {
        std::uint32_t pixel;
        std::uint32_t operator[](int) const { return pixel; }
    };
    FillUncovered(band, area, [&](int, int) { return Everywhere{pixel}; });
}

void FillBackground(Band& band, const Rect& area, const Bitmap& picture) {
    FillUncovered(band, area, [&](int x, int y) { return &picture.At(x, y); });
}
