/*
 * Packs sprites into pages and describes where each one went. WritePages sorts the sprites, splits
 * them into groups and calls WritePage on a group until it is empty; WritePage finds the spots
 * with a Skyline, pastes the bitmaps and returns the page's description. JoinAtlases works later
 * on such descriptions: it uses the sheet names in them to report duplicate sprites, then removes
 * them.
 */
#include "atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace {

// Bounds both sides of a page: Place refuses what would reach below it, and PageWidth stays within
// it as long as the widest sprite with its border is at most 4092 pixels. The 4000 pixel limit in
// sheet.cpp sees to that.
constexpr int largestPage = 4096;
// Each sprite's edge is repeated around it, so that filtering never reaches a neighbour and tiles meet
// without seams.
constexpr int border = 2;
// The skyline keeps one height per 4 pixels, so widths are rounded up to whole columns and every x
// it hands out is a multiple of 4.
constexpr int columnWidth = 4;
// In pixels. The game loads a page whole, so what is large is kept apart, and what is small shares a draw
// call.
constexpr int largeSprite = 130'000, largeSheet = 200'000;

struct Spot {
    int x, y;
};

// Fills a page from the top, putting each rectangle where it ends up highest.
class Skyline {
public:
    explicit Skyline(int width) : filled((width + columnWidth - 1) / columnWidth) {}

    // Tries each run of columns and takes the one whose lowest edge is highest. With heights 8, 8,
    // 0, 0, 0 a rectangle 10 wide needs 3 columns: the run from 0 gives y = 8, the run from 1 is
    // skipped, and the run from 2 gives y = 0, so it goes to x = 8, y = 0.
    std::optional<Spot> Place(int width, int height) {
        const int columns = (width + columnWidth - 1) / columnWidth;
        Spot best{0, largestPage};
        for (auto first = filled.begin(); filled.end() - first >= columns; ++first) {
            // A run reaches at least as far down as its first column, so it cannot beat the best
            // one. On a tie the leftmost stays.
            if (*first >= best.y) continue;
            const int y = *std::max_element(first, first + columns);
            if (y < best.y) best = {int(first - filled.begin()) * columnWidth, y};
        }
        // A rectangle wider than the page never enters the loop, keeps y at 4096 and is refused
        // here too. A refusal leaves the heights as they were, so smaller sprites can still be
        // tried.
        if (best.y + height > largestPage) return std::nullopt;
        std::fill_n(filled.begin() + best.x / columnWidth, columns, best.y + height);
        return best;
    }

    int Width() const { return int(filled.size()) * columnWidth; }
    int Height() const { return std::ranges::max(filled); }

private:
    std::vector<int> filled;
};

// Aims at a roughly square page. Four sprites of 96x96 take 100x100 each with borders; the root of
// the area is 200, so two go across and the page is 2 * 104 = 208 wide. The extra column per
// sprite makes up for rounding widths up.
int PageWidth(const std::vector<DrawnSprite>& sprites) {
    int widest = 0;
    double area = 0;
    for (const auto& sprite : sprites) {
        widest = std::max(widest, sprite.bitmap.width + 2 * border);
        area += (sprite.bitmap.width + 2 * border) * (sprite.bitmap.height + 2 * border);
    }
    // A whole number of the widest sprite leaves no strip unused beside a stack of backdrops.
    const int across =
        std::clamp(int(std::lround(std::sqrt(area) / widest)), 1, largestPage / (widest + columnWidth));
    return across * (widest + columnWidth);
}

// The spot is the sprite's own corner, not the border's, and must lie at least the border's width
// inside the page.
void PasteWithBorder(Bitmap& page, const Bitmap& sprite, Spot spot) {
    for (int y = -border; y < sprite.height + border; ++y) {
        for (int x = -border; x < sprite.width + border; ++x) {
            page.At(spot.x + x, spot.y + y) =
                sprite.At(std::clamp(x, 0, sprite.width - 1), std::clamp(y, 0, sprite.height - 1));
        }
    }
}

// The rows above the first with ink need no drawing, and the rows from which all is opaque no blending.
Data DescribeRows(const Bitmap& bitmap) {
    const auto& pixels = bitmap.pixels;
    const auto firstInk = std::ranges::find_if(pixels, [](auto pixel) { return pixel != 0; });
    const auto lastSheer =
        std::find_if(pixels.rbegin(), pixels.rend(), [](auto pixel) { return pixel >> 24 != 0xff; });
    // With 10 pixels to a row, first ink at pixel 25 gives row 2, and a last sheer pixel at 43
    // gives (44 + 9) / 10 = row 5. A blank bitmap gives its height twice, an opaque one 0 twice.
    return Data::List({int(firstInk - pixels.begin()) / bitmap.width,
                       int(pixels.rend() - lastSheer + bitmap.width - 1) / bitmap.width});
}

Data Describe(const DrawnSprite& sprite, Spot spot) {
    const auto& [x, y, width, height] = sprite.box;
    return Data::Object({{"name", sprite.name},
                         {"sheet", sprite.sheet},
                         {"texels", Data::List({spot.x, spot.y, sprite.bitmap.width, sprite.bitmap.height})},
                         {"box", Data::List({x, y, width, height})},
                         {"slice", Data::List(std::vector<Data>(sprite.slice.begin(), sprite.slice.end()))},
                         {"rows", DescribeRows(sprite.bitmap)}});
}

// Moves as many of the sprites as fit onto one page.
Data WritePage(std::vector<DrawnSprite>& sprites, const std::filesystem::path& file) {
    Skyline skyline(PageWidth(sprites));
    std::vector<std::pair<DrawnSprite, Spot>> placed;
    // The exchange empties the caller's list while the old one is walked, so afterwards it holds
    // just the sprites left for the next page.
    for (auto& sprite : std::exchange(sprites, {})) {
        if (const auto spot =
                skyline.Place(sprite.bitmap.width + 2 * border, sprite.bitmap.height + 2 * border)) {
            placed.emplace_back(std::move(sprite), Spot{spot->x + border, spot->y + border});
        } else {
            sprites.push_back(std::move(sprite));
        }
    }

    // The height is known only once everything is placed, so pasting needs a second loop.
    Bitmap page(skyline.Width(), skyline.Height());
    std::vector<Data> described;
    for (const auto& [sprite, spot] : placed) {
        PasteWithBorder(page, sprite.bitmap, spot);
        described.push_back(Describe(sprite, spot));
    }
    page.SavePacked(file);
    return Data::Object({{"file", file.filename().string()},
                         {"width", page.width},
                         {"height", page.height},
                         {"sprites", Data::List(std::move(described))}});
}

int Pixels(const DrawnSprite& sprite) { return sprite.bitmap.width * sprite.bitmap.height; }

// A large sprite stands alone, a large sheet's other sprites stay together, and the small sheets share.
std::vector<std::vector<DrawnSprite>> GroupForPages(std::vector<DrawnSprite> sprites) {
    std::map<std::string, int> sheetPixels;
    for (const auto& sprite : sprites) {
        // Large sprites do not count towards their sheet, as they get pages of their own anyway.
        if (Pixels(sprite) < largeSprite) sheetPixels[sprite.sheet] += Pixels(sprite);
    }
    std::vector<std::vector<DrawnSprite>> groups;
    std::map<std::string, std::vector<DrawnSprite>> bySheet;
    for (auto& sprite : sprites) {
        // The empty key gathers all small sheets. Twenty sprites of 100x100 make 200,000 pixels
        // and keep their sheet apart; nineteen make it share.
        const std::string sheet = sheetPixels[sprite.sheet] < largeSheet ? "" : sprite.sheet;
        (Pixels(sprite) < largeSprite ? bySheet[sheet] : groups.emplace_back()).push_back(std::move(sprite));
    }
    for (auto& [sheet, group] : bySheet) groups.push_back(std::move(group));
    return groups;
}

}  // namespace

Data WritePages(std::vector<DrawnSprite> sprites, const std::filesystem::path& folder) {
    // Longest side first, so that small sprites fill the gaps left by big ones. Being stable, the
    // sort keeps sprites of equal size in the order given.
    std::ranges::stable_sort(sprites, std::greater(), [](const DrawnSprite& sprite) {
        return std::max(sprite.bitmap.width, sprite.bitmap.height);
    });
    std::filesystem::create_directories(folder);
    std::vector<Data> pages;
    for (auto& group : GroupForPages(std::move(sprites))) {
        // Each round places at least one sprite, since the page is as wide as the widest one left.
        // The number of pages so far names the file, so names do not repeat across groups.
        while (!group.empty())
            pages.push_back(WritePage(group, folder / fmt::format("{}.page", pages.size())));
    }
    return Data::List(std::move(pages));
}

Data JoinAtlases(std::vector<Data> atlases) {
    std::map<std::string, std::string> sheetOf;
    for (Data& atlas : atlases) {
        for (Data& page : atlas.Find("pages")->Elements()) {
            for (Data& sprite : page.Find("sprites")->Elements()) {
                // emplace keeps an existing entry, so on a duplicate the message can name the
                // sheet that had the sprite first.
                const auto [first, isNew] = sheetOf.emplace(sprite["name"].Text(), sprite["sheet"].Text());
                if (!isNew) {
                    throw DataError(fmt::format("{}: there is already a sprite \"{}\" in {}",
                                                sprite["sheet"].Text(), first->first, first->second));
                }
                sprite.Erase("sheet");
            }
        }
    }
    return Data::List(std::move(atlases));
}
