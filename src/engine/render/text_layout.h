#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

class Painter;

// Lengths are in the units of whoever draws the text: pixels in the interface, cells in the world.
struct TextStyle {
    float size = 32;
    Vec2 align{0.5f, 0.5f};  // from (0, 0), bottom left, to (1, 1), top right
    bool wrap = false;
    bool shrink = false;  // until the text fits its box
    bool markup = true;   // obeys <color=#rrggbb>…</color>; off for what players type
    float outline = 0;

    bool operator==(const TextStyle&) const = default;
};

// UTF-8 text set in the game's typeface within a box. Keep it for as long as text, style and box stay the
// same.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    // What the lines take up, which may be more than the box.
    const Rect& Extent() const { return extent; }
    int LineCount() const { return lineCount; }
    // The middle of the last line's end, where a caret stands.
    Vec2 End() const { return end; }

    void Draw(Painter& painter, Color color, Color outlineColor = {}) const;

    struct Letter {
        char32_t code = 0;
        std::optional<Color> color;
        Vec2 pen{};
    };

private:
    std::vector<Letter> letters;
    Rect extent;
    Vec2 end{};
    float fontSize = 0;
    float outlineInEms = 0;
    int lineCount = 0;
};
