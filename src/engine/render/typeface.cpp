/*
 * Measures and draws single letters from two font files, the second serving letters that the first
 * has no glyph for. Advance and Kerning shape text with HarfBuzz, in ems, and remember each
 * result; Draw renders through FreeType anew on each call. Both ways ask Fonts::For, so a letter
 * is measured and drawn with the same font.
 */
#include "engine/render/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <map>

#include "base/data.h"
#include "base/owned.h"
#include "engine/engine.h"

namespace {

// Stroke widths are counted in 64ths of a pixel: 1.5 pixels become 96.
constexpr int fixedPoint = 64;

// FreeType draws the letters; HarfBuzz measures them, because it alone reads the font's kerning.
struct Font {
    Owned<FT_FaceRec, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> measures;

    Font(FT_Library library, const std::filesystem::path& file) {
        FT_Face opened = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &opened))
            throw DataError(file.string() + ": is missing or no font");
        face.reset(opened);
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
        // The font keeps its own references to face and blob, so both handles may go here. With no
        // scale set, it measures in the font's own units.
        measures.reset(hb_font_create(tables.get()));
    }

    float Width(std::u32string_view letters) const {
        // A ligature would put one glyph in place of two letters, and Kerning would mistake the
        // change in width for kerning.
        constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        for (const char32_t letter : letters) hb_buffer_add(buffer.get(), letter, 0);
        hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(measures.get(), buffer.get(), &noLigatures, 1);

        unsigned count = 0;
        const auto* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        float width = 0;
        for (unsigned i = 0; i < count; ++i) width += positions[i].x_advance;
        return width / face->units_per_EM;
    }
};

FT_Library OpenLibrary() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return library;
}

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker made = nullptr;
    FT_Stroker_New(glyph->library, &made);
    const Owned<FT_StrokerRec_, FT_Stroker_Done> stroker(made);
    FT_Stroker_Set(made, FT_Fixed(pixels * fixedPoint), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // Takes only the outer border and puts it in place of the glyph, freeing the old one.
    FT_Glyph_StrokeBorder(&glyph, made, /*inside*/ false, /*destroy*/ true);
}

}  // namespace

struct Typeface::Fonts {
    // Members are destroyed in reverse order, so the faces close before the library that they
    // belong to.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library{OpenLibrary()};
    Font game{library.get(), Engine::Current().setup.baked / "art/game.font"};
    Font fallback{library.get(), Engine::Current().setup.baked / "art/fallback.font"};
    std::map<char32_t, float> advances;
    std::map<std::pair<char32_t, char32_t>, float> kernings;

    const Font& For(char32_t letter) const {
        // Index 0 means no glyph. A letter that both fonts lack goes to the fallback too.
        return FT_Get_Char_Index(game.face.get(), letter) ? game : fallback;
    }
};

Typeface::Typeface() : fonts(std::make_unique<Fonts>()) {}

Typeface& Typeface::Get() {
    static Typeface typeface;
    return typeface;
}

float Typeface::Advance(char32_t letter) {
    const auto [known, isNew] = fonts->advances.try_emplace(letter);
    if (isNew) known->second = fonts->For(letter).Width({&letter, 1});
    return known->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    const auto [known, isNew] = fonts->kernings.try_emplace({left, right});
    // Letters of different fonts keep 0. Otherwise a pair 1.08 wide with advances of 0.6 and 0.55
    // gives -0.07.
    if (isNew && &fonts->For(left) == &fonts->For(right))
        known->second = fonts->For(left).Width(std::u32string{left, right}) - Advance(left) - Advance(right);
    return known->second;
}

GlyphPicture Typeface::Draw(char32_t letter, int pixelsPerEm, float outline) {
    FT_Face face = fonts->For(letter).face.get();
    FT_Glyph glyph = nullptr;
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    // Without hinting the shape stays true to scale, as the measures are; without embedded bitmaps
    // there is an outline to grow.
    if (FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &glyph))
        return {};
    if (outline > 0) Grow(glyph, outline);
    const bool drawn = !FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy*/ true);
    // Rendering replaces the handle when it succeeds and leaves it when it fails, so ownership can
    // start only here.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    if (!drawn) return {};

    // A clear pixel all around lets the edges fade out when they are filtered.
    const auto& [root, left, top, coverage] = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    GlyphPicture picture{Bitmap(coverage.width + 2, coverage.rows + 2), Vec2(left - 1, top + 1)};
    // Rows lie pitch bytes apart, which may be more than the width. Coverage goes into all four
    // bytes of a pixel: 0x80 becomes 0x80808080.
    for (unsigned y = 0; y < coverage.rows; ++y) {
        for (unsigned x = 0; x < coverage.width; ++x)
            picture.bitmap.At(x + 1, y + 1) = coverage.buffer[y * coverage.pitch + x] * 0x01010101u;
    }
    return picture;
}
