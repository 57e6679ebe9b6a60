#pragma once

#include <memory>

#include "base/bitmap.h"
#include "engine/geometry.h"

// A letter in white, and where its top left corner lies from the pen, in pixels with y up.
struct GlyphPicture {
    Bitmap bitmap;
    Vec2 topLeft{};
};

// The game's typeface. Letters that it lacks come from a second one. Measures are in ems.
class Typeface {
public:
    static constexpr float capitalHeight = 0.72f;

    static Typeface& Get();

    float Advance(char32_t letter);
    float Kerning(char32_t left, char32_t right);
    // With an outline, the shape of the letter grown by that many pixels.
    GlyphPicture Draw(char32_t letter, int pixelsPerEm, float outline);

private:
    Typeface();

    struct Fonts;
    std::unique_ptr<Fonts> fonts;
};
