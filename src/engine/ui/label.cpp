/*
 * Lays out text when it is needed and keeps the result. Draw and other callers get it through
 * Lines, which compares text, style and box with those of the last layout.
 */
#include "engine/ui/label.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

void Label::Describe(Schema<Label>& schema) {
    schema.Extends<Drawable>()
        .Field("text", &Label::text)
        .Field("size", &Label::SetFontSize)
        .Field("outline", &Label::SetOutline)
        .Field("outlineColor", &Label::outlineColor)
        .Field("align", &Label::SetAlignment)
        .Field("wrap", &Label::SetWrap)
        .Field("markup", &Label::SetMarkup)
        .Handler<void, Label, std::string_view>("SetText", &Label::SetText);
}

void Label::SetAlignment(const Data& point) { style.align = ReadPointOfRectangle(point); }

const TextLayout& Label::Lines() {
    const Rect& box = Object().LocalRect();
    // Set before the comparison, since it is part of the style. A box without width or height has
    // nothing to shrink to.
    style.shrink = box.Size().x > 0 && box.Size().y > 0;
    if (text != laidOut.text || style != laidOut.style || box != laidOut.box) {
        laidOut = {text, style, box};
        lines = TextLayout(text, style, box);
    }
    return lines;
}

void Label::Draw(Painter& painter) {
    // Lines must run before `lines` is drawn, and the visibility check sees to that. The colours
    // are passed only here, so changing them needs no new layout.
    if (painter.Shows(Lines().Extent().Grown(Vec2(style.outline)))) lines.Draw(painter, color, outlineColor);
}
