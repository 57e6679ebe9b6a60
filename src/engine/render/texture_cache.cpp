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
    return *std::lower_bound(sizes.begin(), sizes.end() - 1, shownSize * oversampling);
}

}  // namespace

const Texture& TextureCache::Page(const AtlasPage& page) {
    auto& [texture, lastDrawn] = pages[&page];
    lastDrawn = frame;
    if (!texture) {
        MakeRoom();
        texture = target.MakeTexture({page.width, page.height});
        Bitmap::LoadPacked(
            page.file, page.width, page.height,
            [into = texture.get()](const Bitmap& rows, int top) { into->Paste(rows, 0, top); });
    }
    return *texture;
}

// Over the budget, the pages that have been out of sight longest go.
void TextureCache::MakeRoom() {
    long pixels = 0;
    for (const auto& [page, loaded] : pages) pixels += page->width * page->height;
    while (pixels > pixelBudget) {
        const auto oldest =
            std::ranges::min_element(pages, {}, [](const auto& each) { return each.second.lastDrawn; });
        if (oldest->second.lastDrawn >= frame - 1) return;
        pixels -= oldest->first->width * oldest->first->height;
        pages.erase(oldest);
    }
}

const Glyph& TextureCache::Letter(char32_t letter, float shownSize, float outline) {
    const int size = LetterSize(shownSize);
    const int outlineSteps = int(std::lround(std::min(outline, widestOutline) * size * outlineStepsPerPixel));
    const auto [known, isNew] = letters.glyphs.try_emplace({letter, size, outlineSteps});
    if (isNew) known->second = AddLetter(letter, size, outlineSteps / outlineStepsPerPixel);
    return known->second;
}

Glyph TextureCache::AddLetter(char32_t letter, int pixelsPerEm, float outlinePixels) {
    const auto [bitmap, topLeft] = Typeface::Get().Draw(letter, pixelsPerEm, outlinePixels);
    auto& [textures, glyphs, next, rowHeight] = letters;
    if (next.x + bitmap.width > sheetSide) next = {0, next.y + std::exchange(rowHeight, 0)};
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

    const float em = pixelsPerEm, side = sheetSide;
    return {textures.back().get(),
            {(topLeft - down) / em, (topLeft + across) / em},
            (corner + down) / side,
            (corner + across) / side};
}

void TextureCache::Clear() {
    pages.clear();
    letters = {};
    target.LetGoOfTextures();
}

void TextureCache::EndFrame() {
    ++frame;
    if (letters.textures.size() > mostLetterSheets) letters = {};
}
