#include "engine/render/frame_changes.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// Changes are gathered on a grid of square tiles this many pixels wide.
constexpr int tileSide = 32;

std::uint64_t Mixed(std::uint64_t seed, std::uint64_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
}

std::uint64_t HashOf(const void* data, std::size_t bytes) {
    return std::hash<std::string_view>{}({static_cast<const char*>(data), bytes});
}

// What a piece draws: its vertices, and what of its batch decides how they are filled.
std::uint64_t KeyOf(const Batch& batch, std::span<const Vertex> vertices) {
    std::uint64_t key = HashOf(vertices.data(), vertices.size_bytes());
    key = Mixed(key, std::uint64_t(reinterpret_cast<std::uintptr_t>(batch.texture)));
    key = Mixed(key, batch.opaque);
    return Mixed(key, HashOf(&batch.clip, sizeof batch.clip));
}

float AreaOf(const Rect& area) { return area.Size().x * area.Size().y; }

// The places of a longest run of rising values, found as patience sorting finds it.
std::vector<std::size_t> InOrder(std::span<const std::size_t> values) {
    std::vector<std::size_t> tops;  // for each length, the place of the run's smallest last value
    std::vector<std::size_t> before(values.size());
    for (std::size_t place = 0; place < values.size(); ++place) {
        const auto pile =
            std::ranges::lower_bound(tops, values[place], {}, [&](std::size_t top) { return values[top]; });
        before[place] = pile == tops.begin() ? values.size() : *std::prev(pile);
        if (pile == tops.end())
            tops.push_back(place);
        else
            *pile = place;
    }
    std::vector<std::size_t> run;
    for (std::size_t place = tops.empty() ? values.size() : tops.back(); place != values.size();
         place = before[place])
        run.push_back(place);
    return run;
}

}  // namespace

std::vector<Rect> FrameChanges::Since(glm::ivec2 size, Color background, std::span<const Batch> batches) {
    now.clear();
    for (const Batch& batch : batches) {
        std::size_t start = 0;
        for (const Piece& piece : batch.pieces) {
            const std::span vertices(batch.vertices.begin() + long(start),
                                     batch.vertices.begin() + long(piece.end));
            now.push_back({KeyOf(batch, vertices), piece.bounds.Intersection(batch.clip)});
            start = piece.end;
        }
    }
    const bool allNew =
        std::exchange(forgotten, false) || size != earlierSize || !(background == earlierBackground);
    earlierSize = size;
    earlierBackground = background;
    tiles = (size + tileSide - 1) / tileSide;
    changed.assign(std::size_t(tiles.x) * tiles.y, allNew);

    if (!allNew) {
        // Each piece of this frame is paired with an earlier one of its kind, the first with the first. Of
        // the pairs, the longest run that both frames draw in the same order keeps its pixels; the others
        // have changed their place in the order, and with that what shows where they overlap.
        std::unordered_map<std::uint64_t, std::vector<std::size_t>> earlierOfKey;
        for (std::size_t index = earlier.size(); index-- > 0;)
            earlierOfKey[earlier[index].key].push_back(index);
        std::vector<std::size_t> paired, pairedNow;  // the earlier index of each paired piece, and its own
        for (std::size_t index = 0; index < now.size(); ++index) {
            auto found = earlierOfKey.find(now[index].key);
            if (found == earlierOfKey.end() || found->second.empty()) {
                Mark(now[index].bounds);
                continue;
            }
            paired.push_back(found->second.back());
            pairedNow.push_back(index);
            found->second.pop_back();
        }
        std::vector<bool> kept(earlier.size());
        for (const std::size_t index : InOrder(paired)) kept[paired[index]] = true;
        for (std::size_t pair = 0; pair < paired.size(); ++pair) {
            if (!kept[paired[pair]]) Mark(now[pairedNow[pair]].bounds);
        }
        for (std::size_t index = 0; index < earlier.size(); ++index) {
            if (!kept[index]) Mark(earlier[index].bounds);
        }
    }
    std::swap(earlier, now);
    std::vector<Rect> areas = Areas();
    for (Rect& area : areas) area = area.Intersection({{0, 0}, size});
    return areas;
}

// The tiles that a piece touches, with a pixel around it for rounding.
void FrameChanges::Mark(const Rect& bounds) {
    if (!(bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y)) return;
    const glm::ivec2 first =
        glm::clamp(glm::ivec2(glm::floor(bounds.min - 1.f)) / tileSide, glm::ivec2(0), tiles - 1);
    const glm::ivec2 last =
        glm::clamp(glm::ivec2(glm::floor(bounds.max + 1.f)) / tileSide, glm::ivec2(0), tiles - 1);
    for (int row = first.y; row <= last.y; ++row)
        std::fill_n(changed.begin() + long(row * tiles.x + first.x), last.x - first.x + 1, true);
}

// Each run of changed tiles in a row makes a rectangle, which grows down over the same run in the rows below.
// Where that makes too many, the two that grow least when joined are joined, and so are any that then
// overlap.
std::vector<Rect> FrameChanges::Areas() const {
    std::vector<Rect> areas;
    std::vector<std::size_t> open, stillOpen;  // the areas that reach the row above
    for (int row = 0; row < tiles.y; ++row) {
        const auto start = changed.begin() + long(row * tiles.x), end = start + tiles.x;
        stillOpen.clear();
        for (auto first = std::find(start, end, true); first != end; first = std::find(first, end, true)) {
            const auto last = std::find(first, end, false);
            const Rect run{Vec2(first - start, row) * float(tileSide),
                           Vec2(last - start, row + 1) * float(tileSide)};
            const auto above = std::ranges::find_if(open, [&](std::size_t area) {
                return areas[area].min.x == run.min.x && areas[area].max.x == run.max.x;
            });
            if (above != open.end()) {
                areas[*above].max.y = run.max.y;
                stillOpen.push_back(*above);
            } else {
                stillOpen.push_back(areas.size());
                areas.push_back(run);
            }
            first = last;
        }
        std::swap(open, stillOpen);
    }
    const auto growth = [&](std::size_t a, std::size_t b) {
        return AreaOf(areas[a].Union(areas[b])) - AreaOf(areas[a]) - AreaOf(areas[b]);
    };
    while (areas.size() > mostAreas) {
        std::pair<std::size_t, std::size_t> best{0, 1};
        for (std::size_t a = 0; a < areas.size(); ++a) {
            for (std::size_t b = a + 1; b < areas.size(); ++b) {
                if (growth(a, b) < growth(best.first, best.second)) best = {a, b};
            }
        }
        areas[best.first] = areas[best.first].Union(areas[best.second]);
        areas.erase(areas.begin() + long(best.second));
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t other = 0; other < areas.size() && !joined; ++other) {
                if (other != best.first && areas[other].Overlaps(areas[best.first])) {
                    areas[best.first] = areas[best.first].Union(areas[other]);
                    areas.erase(areas.begin() + long(other));
                    if (other < best.first) --best.first;
                    joined = true;
                }
            }
        }
    }
    return areas;
}
