/*
 * Draws each top-level group of an SVG sheet as a sprite with a bitmap and a box in the sheet's
 * units. DrawSheet opens one Sheet and calls Draw for each group; Draw reads the group's data
 * attributes and either renders the box given there or lets DrawTrimmed find the ink. Both ways
 * end in Render, which builds a small SVG document around one group and has librsvg paint it
 * through cairo. Faults are thrown as DataError, and DrawSheet adds the file and the sprite to
 * those from Draw.
 */
#include "sheet.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "base/data.h"
#include "base/owned.h"
#include "base/text.h"

namespace {

// Ink is first looked for in a small picture of a wide area, which also finds the reach of blurs.
constexpr SheetBox searchArea{-2048, -2048, 4096, 4096};
// One pixel of the search picture covers 8 units, which makes it 512 pixels a side.
constexpr int searchStep = 8;
// Must stay far enough below the largest page in atlas.cpp to leave room for the border and a
// spare column.
constexpr int largestSide = 4000;

pugi::xml_document LoadXml(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw DataError(file.string() + ": cannot be read");
    pugi::xml_document document;
    if (const auto result = document.load_string(text->c_str()); !result) {
        const auto line = 1 + std::count(text->begin(), text->begin() + result.offset, '\n');
        throw DataError(fmt::format("{}:{}: {}", file.string(), line, result.description()));
    }
    return document;
}

std::string ChildrenAsText(const pugi::xml_node& parent) {
    std::ostringstream text;
    for (const auto& child : parent) child.print(text, "", pugi::format_raw);
    return text.str();
}

// A missing attribute gives nullopt, so callers can fall back on a default, but a malformed one
// throws.
template <std::size_t count>
std::optional<std::array<double, count>> Numbers(const pugi::xml_attribute& attribute) {
    if (!attribute) return std::nullopt;
    std::istringstream text(attribute.value());
    std::array<double, count> numbers{};
    for (double& number : numbers) text >> number;
    // For four numbers, "1 2 3" makes the stream fail and "1 2 3 4 5" leaves a rest; both are
    // refused.
    if (std::string rest; !text || text >> rest)
        throw DataError(
            fmt::format("{} takes {} number(s), not \"{}\"", attribute.name(), count, attribute.value()));
    return numbers;
}

// Right and bottom are exclusive, so right - left is the width.
struct PixelBox {
    int left, top, right, bottom;
};

// The pixels that are not clear, and a clear one around them for the edge to fade into.
std::optional<PixelBox> FindInk(const Bitmap& bitmap) {
    // Starts inside out, so the first pixel found sets all sides. As right is then at least 1, a
    // right of 0 means no ink.
    PixelBox ink{bitmap.width, bitmap.height, 0, 0};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (!bitmap.At(x, y)) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    }
    if (ink.right == 0) return std::nullopt;
    // A lone pixel at 5, 3 in a 10x10 bitmap gives 4, 2, 7, 5. At the bitmap's edge there is no
    // room for the clear pixel and the box stops there.
    return PixelBox{std::max(ink.left - 1, 0), std::max(ink.top - 1, 0),
                    std::min(ink.right + 1, bitmap.width), std::min(ink.bottom + 1, bitmap.height)};
}

// An SVG sheet, of which one sprite at a time is shown to the SVG library.
class Sheet {
public:
    Sheet(const std::filesystem::path& file, const std::filesystem::path& palette)
        : document(LoadXml(file)),
          root(document.document_element()),
          definitions(ChildrenAsText(root) + ChildrenAsText(LoadXml(palette).document_element())) {
        // Attributes such as a fill on the root apply to every group, so they are passed on to the
        // document that Render builds. The four left out are set there already, and XML forbids an
        // attribute twice.
        for (const auto& attribute : root.attributes()) {
            const std::string_view name = attribute.name();
            if (name != "viewBox" && name != "width" && name != "height" && name != "xmlns")
                inheritedStyle += fmt::format(R"( {}="{}")", name, attribute.value());
        }
    }

    auto Groups() const { return root.children("g"); }

    DrawnSprite Draw(const pugi::xml_node& group) const {
        const std::string id = group.attribute("id").value();
        if (id.empty()) throw DataError("a group directly under the root needs an id");
        // Pixels per unit: the group's own value wins over the root's, and without either it is 1.
        const auto ownDensity = group.attribute("data-density");
        const double density =
            Numbers<1>(ownDensity ? ownDensity : root.attribute("data-density")).value_or(std::array{1.0})[0];
        if (density <= 0) throw DataError("data-density must be above zero");

        DrawnSprite sprite{.name = root.attribute("data-prefix").value() + id};
        sprite.slice = Numbers<4>(group.attribute("data-slice")).value_or(sprite.slice);
        // A given box is kept whole, with any clear margin in it.
        if (const auto box = Numbers<4>(group.attribute("data-box"))) {
            sprite.box = std::make_from_tuple<SheetBox>(*box);
            sprite.bitmap = Render(id, sprite.box, density);
        } else {
            DrawTrimmed(id, density, sprite);
        }
        return sprite;
    }

private:
    void DrawTrimmed(const std::string& id, double density, DrawnSprite& sprite) const {
        // If the search finds nothing, the zero box leads to a small area in the corner of the
        // search area, which is drawn again and normally ends as the clear 1x1 bitmap below.
        const PixelBox rough = FindInk(Render(id, searchArea, 1.0 / searchStep)).value_or(PixelBox{});
        // Turns a cell of the search picture into units and rounds to a whole pixel at the
        // sprite's density, so that sprites share one pixel grid. Cell 257 is at 8 units; at
        // density 1.2 that is 9.6 pixels, rounded to 10, or 8.33 units.
        const auto snap = [&](double origin, int cell) {
            return std::round((origin + cell * searchStep) * density) / density;
        };
        // One more cell on each side leaves room for faint edges that the coarse picture may have
        // missed.
        SheetBox area{snap(searchArea.x, rough.left - 1), snap(searchArea.y, rough.top - 1)};
        area.width = snap(searchArea.x, rough.right + 1) - area.x;
        area.height = snap(searchArea.y, rough.bottom + 1) - area.y;

        const Bitmap loose = Render(id, area, density);
        const auto ink = FindInk(loose);
        if (!ink) {
            sprite.bitmap = Bitmap(1, 1);
            return;
        }
        sprite.bitmap = Bitmap(ink->right - ink->left, ink->bottom - ink->top);
        // Goes back from pixels to units: with the area at -8, ink from pixel 4 and density 2, the
        // box starts at -6.
        sprite.box = {area.x + ink->left / density, area.y + ink->top / density,
                      sprite.bitmap.width / density, sprite.bitmap.height / density};
        for (int y = ink->top; y < ink->bottom; ++y)
            std::copy_n(&loose.At(ink->left, y), sprite.bitmap.width, &sprite.bitmap.At(0, y - ink->top));
    }

    Bitmap Render(const std::string& id, const SheetBox& area, double density) const {
        // The small allowance keeps rounding noise from adding a pixel: 10.0000001 still gives 10.
        const double width = std::ceil(area.width * density - 0.001);
        const double height = std::ceil(area.height * density - 0.001);
        if (std::min(width, height) < 1 || std::max(width, height) > largestSide)
            throw DataError(fmt::format("{}x{} pixels: a side must be 1 to {}", width, height, largestSide));

        // What stands in defs is not painted by itself, so only the group named by the use element
        // appears, while gradients and other shared parts can still be referred to. Without an
        // aspect ratio to keep, the area fills the rounded-up pixel size exactly.
        const std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
            R"(preserveAspectRatio="none"{}><defs>{}</defs><use href="#{}"/></svg>)",
            width, height, area.x, area.y, area.width, area.height, inheritedStyle, definitions, id);
        g_autoptr(GError) error = nullptr;
        const Owned<RsvgHandle, g_object_unref> handle(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
        if (!handle) throw DataError(error->message);

        // Cairo paints straight into these pixels, so the bitmap must outlive the surface and keep
        // its storage. A clear pixel is 0 in this format, which is what FindInk tests for.
        Bitmap bitmap{int(width), int(height)};
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
            bitmap.height, bitmap.width * 4));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        const RsvgRectangle viewport{0, 0, width, height};
        if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error))
            throw DataError(error->message);
        // Makes sure that pending drawing has reached the pixels before they are read.
        cairo_surface_flush(surface.get());
        return bitmap;
    }

    // Must stay declared before root and definitions: members are initialised in this order, and
    // root is only a handle into the document.
    pugi::xml_document document;
    pugi::xml_node root;
    std::string definitions;
    std::string inheritedStyle;
};

}  // namespace

std::vector<DrawnSprite> DrawSheet(const std::filesystem::path& file, const std::filesystem::path& palette) {
    const Sheet sheet(file, palette);
    std::vector<DrawnSprite> sprites;
    for (const auto& group : sheet.Groups()) {
        try {
            // The sheet's path is what atlas.cpp groups by and names when two sprites clash.
            sprites.emplace_back(sheet.Draw(group)).sheet = file.string();
        } catch (const DataError& error) {
            throw DataError(fmt::format("{}: sprite \"{}\": {}", file.string(), group.attribute("id").value(),
                                        error.what()));
        }
    }
    return sprites;
}
