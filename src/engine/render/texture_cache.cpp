/*
 * Keeps the textures that drawing needs: atlas pages, loaded when first asked for, and sheets that
 * letters are added to one by one. Page marks a page with the current frame, and MakeRoom goes by
 * those marks when it drops pages. EndFrame moves the frame count on, so it has to follow every
 * frame, or no page would ever look old. While a page loads, AlphaBlocks records which of its
 * texels and blocks are clear or opaque.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/sprite.h"
#include "engine/render/typeface.h"

namespace {

constexpr long pixelBudget = 8'000'000;  // what any one screen shows fits
constexpr int sheetSide = 1024;
constexpr std::size_t mostLetterSheets = 3;
constexpr float outlineStepsPerPixel = 4;
constexpr float widestOutline = 0.5f;

// Letters are made a little finer than they are shown, so that they stay sharp between pixels, and in few
// sizes, so that a label which grows or shrinks makes few new ones.
int LetterSize(float shownSize) {
    constexpr float oversampling = 1.3f;
    constexpr std::array sizes{16, 23, 32, 45, 64, 90, 128, 180, 256};
    // Shown at 20, a letter needs 26 and is made at 32. The search stops short of the last size,
    // so anything larger gets 256.
    return *std::lower_bound(sizes.begin(), sizes.end() - 1, shownSize * oversampling);
}

// Traits are gathered with |=, so both are things that one texel can add and no other can take
// back. A block with ink and nothing see-through is opaque.
enum Trait : std::uint8_t { ink = 1, seeThrough = 2 };

}  // namespace

AlphaBlocks::AlphaBlocks(glm::ivec2 pageSize)
    : count((pageSize + side - 1) / side),
      traits(std::size_t(count.x) * count.y),
      size(pageSize),
      opaqueTexels(pageSize) {}

// A texel counts for its own block and for the neighbours within a texel of it.
void AlphaBlocks::Add(const Bitmap& rows, int top) {
    std::vector<std::uint8_t> inRow(count.x);
    BitRows inked({rows.width, 1});
    for (int y = 0; y < rows.height; ++y) {
        const int pageRow = top + y;
        inked.Reset({rows.width, 1});
        for (int x = 0; x < rows.width; ++x) {
            const std::uint32_t texel = rows.At(x, y);
            if (texel) inked.Set({x, 0});
            if (texel >= 0xff000000) opaqueTexels.Set({x, pageRow});
        }
        for (int column = 0; column < count.x; ++column) {
            // From the texel before the block to the one after it, kept within the page.
            const int from = std::max(column * side - 1, 0),
                      to = std::min(column * side + side, rows.width - 1);
            inRow[column] =
                std::uint8_t((inked.AnySet({from, 0}, {to, 0}) ? ink : 0) |
                             (opaqueTexels.AllSet({from, pageRow}, {to, pageRow}) ? 0 : seeThrough));
        }
        // A row also counts for the block above or below when it touches it. Since the traits add
        // up, a page can come in strips.
        const int last = std::min(pageRow + 1, count.y * side - 1) / side;
        for (int blockRow = std::max(pageRow - 1, 0) / side; blockRow <= last; ++blockRow) {
            for (int column = 0; column < count.x; ++column)
                traits[std::size_t(blockRow) * count.x + column] |= inRow[column];
        }
    }
}

// Both corners are included. An area that reaches beyond the page is not opaque.
bool AlphaBlocks::IsOpaque(glm::ivec2 first, glm::ivec2 last) const {
    const bool within =
        glm::all(glm::greaterThanEqual(first, glm::ivec2(0))) && glm::all(glm::lessThan(last, size));
    return within && opaqueTexels.AllSet(first, last);
}

AlphaBlocks::Kind AlphaBlocks::At(glm::ivec2 block) const {
    if (block.x < 0 || block.y < 0 || block.x >= count.x || block.y >= count.y) return Kind::Clear;
    const std::uint8_t trait = traits[std::size_t(block.y) * count.x + block.x];
    return !(trait & ink) ? Kind::Clear : trait & seeThrough ? Kind::Mixed : Kind::Opaque;
}

const Texture& TextureCache::Page(const AtlasPage& page) {
    auto& [texture, blocks, lastDrawn] = pages[&page];
    // Marked before MakeRoom runs, where this page already counts towards the budget but is too
    // recent to be dropped.
    lastDrawn = frame;
    if (!texture) {
        MakeRoom();
        texture = target.MakeTexture({page.width, page.height});
        blocks = AlphaBlocks({page.width, page.height});
        Bitmap::LoadPacked(page.file, page.width, page.height, [&](const Bitmap& rows, int top) {
            texture->Paste(rows, 0, top);
            blocks.Add(rows, top);
        });
    }
    return *texture;
}

// Over the budget, the pages that have been out of sight longest go.
void TextureCache::MakeRoom() {
    long pixels = 0;
    // Two pages of 2048x2048 make 8,388,608 pixels and are already over the budget.
    for (const auto& [page, loaded] : pages) pixels += page->width * page->height;
    while (pixels > pixelBudget) {
        const auto oldest =
            std::ranges::min_element(pages, {}, [](const auto& each) { return each.second.lastDrawn; });
        // Pages drawn in this frame or the last stay, even over the budget; they would otherwise
        // be loaded again at once. If the oldest is that recent, so are the others.
        if (oldest->second.lastDrawn >= frame - 1) return;
        pixels -= oldest->first->width * oldest->first->height;
        pages.erase(oldest);
    }
}

const Glyph& TextureCache::Letter(char32_t letter, float shownSize, float outline) {
    const int size = LetterSize(shownSize);
    // The outline is a share of the em, rounded to quarter pixels so that near widths share a
    // glyph: 0.1 at size 32 is 12.8, so 13 steps or 3.25 pixels.
    const int outlineSteps = int(std::lround(std::min(outline, widestOutline) * size * outlineStepsPerPixel));
    const auto [known, isNew] = letters.glyphs.try_emplace({letter, size, outlineSteps});
    if (isNew) known->second = AddLetter(letter, size, outlineSteps / outlineStepsPerPixel);
    return known->second;
}

Glyph TextureCache::AddLetter(char32_t letter, int pixelsPerEm, float outlinePixels) {
    const auto [bitmap, topLeft] = Typeface::Get().Draw(letter, pixelsPerEm, outlinePixels);
    auto& [textures, glyphs, next, rowHeight] = letters;
    // The row is full, so the next starts below its tallest letter, and its height counts from 0
    // again.
    if (next.x + bitmap.width > sheetSide) next = {0, next.y + std::exchange(rowHeight, 0)};
    // Letters go to the newest sheet alone; what is left free on earlier ones stays unused.
    if (textures.empty() || next.y + bitmap.height > sheetSide) {
        textures.push_back(target.MakeTexture({sheetSide, sheetSide}));
        textures.back()->Paste(Bitmap(sheetSide, sheetSide), 0, 0);
        next = {0, 0};
        rowHeight = 0;
    }
    textures.back()->Paste(bitmap, next.x, next.y);
    const Vec2 corner(next), across(bitmap.width, 0), down(0, bitmap.height);
    next.x += bitmap.width;
    rowHeight = std::max(rowHeight, bitmap.height);

    // The box is in ems, so one glyph serves all sizes shown from it. It has y up and the sheet
    // has y down, hence down is subtracted in one and added in the other.
    const float em = pixelsPerEm, side = sheetSide;
    return {textures.back().get(),
            {(topLeft - down) / em, (topLeft + across) / em},
            (corner + down) / side,
            (corner + across) / side};
}

// Pages and glyphs handed out before this must not be used afterwards.
void TextureCache::Clear() {
    pages.clear();
    letters = {};
    target.LetGoOfTextures();
}

void TextureCache::EndFrame() {
    ++frame;
    // Glyphs point to their sheets, so all go together, and not before the frame ends. Within a
    // frame there may be more sheets than the limit.
    if (letters.textures.size() > mostLetterSheets) letters = {};
}
