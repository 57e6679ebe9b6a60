#pragma once

#include "engine/render/drawable.h"
#include "engine/render/text_layout.h"

class Data;

// Text within its object's rectangle, which it shrinks to fit. On an object without a size it stands at the
// origin.
class Label : public Drawable {
public:
    std::string text;
    TextStyle style;
    Color outlineColor = Color::FromHex(0x3a2130);

    static void Describe(Schema<Label>& schema);

    const std::string& Text() const { return text; }
    void SetText(std::string_view to) { text = to; }
    void SetText(int number) { text = std::to_string(number); }

    // The text as it is set now.
    const TextLayout& Lines();
    void Draw(Painter& painter) override;

private:
    struct Setting {
        std::string text;
        TextStyle style;
        Rect box;
    };

    void SetFontSize(float size) { style.size = size; }
    void SetOutline(float width) { style.outline = width; }
    void SetWrap(bool on) { style.wrap = on; }
    void SetMarkup(bool on) { style.markup = on; }
    void SetAlignment(const Data& point);

    Setting laidOut;
    TextLayout lines;
};
