#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/render_target.h"

struct AtlasPage;

// A letter within a texture. Its box lies around the pen, in ems.
struct Glyph {
    const Texture* texture = nullptr;
    Rect box;
    Vec2 uvBottomLeft{}, uvTopRight{};
};

// The textures of one target: atlas pages and letters, each made when it is first drawn.
class TextureCache {
public:
    explicit TextureCache(RenderTarget& target) : target(target) {}

    const Texture& Page(const AtlasPage& page);
    // A letter fine enough to be shown at that many pixels per em, grown by an outline in ems.
    const Glyph& Letter(char32_t letter, float shownSize, float outline);

    // Only between frames: batches point into them.
    void Clear();
    void EndFrame();

private:
    struct LoadedPage {
        std::unique_ptr<Texture> texture;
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
