#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>

#include "engine/render/bit_rows.h"
#include "engine/render/render_target.h"

struct AtlasPage;

// A letter within a texture. Its box lies around the pen, in ems.
struct Glyph {
    const Texture* texture = nullptr;
    Rect box;
    Vec2 uvBottomLeft{}, uvTopRight{};
};

// Which square blocks of a page are wholly clear or wholly opaque, with the texels around each that filtering
// mixes in, and which texels are opaque.
class AlphaBlocks {
public:
    static constexpr int side = 16;  // texels
    enum class Kind : std::uint8_t { Clear, Opaque, Mixed };

    AlphaBlocks() = default;
    explicit AlphaBlocks(glm::ivec2 pageSize);
    // Takes the page's rows in order, from the top.
    void Add(const Bitmap& rows, int top);
    // Outside the page it is clear.
    Kind At(glm::ivec2 block) const;
    // Whether every texel from the one to the other is. Outside the page none is.
    bool IsOpaque(glm::ivec2 first, glm::ivec2 last) const;

private:
    glm::ivec2 count{};
    std::vector<std::uint8_t> traits;
    glm::ivec2 size{};
    BitRows opaqueTexels;
};

// The textures of one target: atlas pages and letters, each made when it is first drawn.
class TextureCache {
public:
    explicit TextureCache(RenderTarget& target) : target(target) {}

    const Texture& Page(const AtlasPage& page);
    // Of a page that has been drawn this frame.
    const AlphaBlocks& Blocks(const AtlasPage& page) const { return pages.at(&page).blocks; }
    // A letter fine enough to be shown at that many pixels per em, grown by an outline in ems.
    const Glyph& Letter(char32_t letter, float shownSize, float outline);

    // Only between frames: batches point into them.
    void Clear();
    void EndFrame();

private:
    struct LoadedPage {
        std::unique_ptr<Texture> texture;
        AlphaBlocks blocks;
        long lastDrawn = 0;
    };
    // Letters fill the newest of their textures row by row.
    struct LetterSheets {
        std::vector<std::unique_ptr<Texture>> textures;
        std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
        glm::ivec2 next{};
        int rowHeight = 0;
    };

    void MakeRoom();
    Glyph AddLetter(char32_t letter, int pixelsPerEm, float outlinePixels);

    RenderTarget& target;
    std::unordered_map<const AtlasPage*, LoadedPage> pages;
    LetterSheets letters;
    long frame = 0;
};
