/*
 * Draws a sprite, or a plain colour, in the area that AreaFor chooses. Draw first settles what to
 * show and how much of it, then hands the painter a fan, a sliced rectangle or a straight portion.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace {

// The middle of the unit square, then its edge from the top, with every corner on the way.
std::vector<Vec2> FilledSector(float amount) {
    const auto onEdge = [](float degrees) {
        const Vec2 ray = Rotated({0, 1}, -degrees);
        // Dividing by the longer side stretches the ray from the circle to the square's edge: at
        // 45 degrees both sides are equal, which gives a corner.
        return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    };
    std::vector<Vec2> points{Vec2(0.5f), onEdge(0)};
    // An amount of 0.5 reaches 180 degrees and passes the corners at 45 and 135, so with middle,
    // start and end it has five points.
    for (float corner = 45; corner < 360 * amount; corner += 90) points.push_back(onEdge(corner));
    points.push_back(onEdge(360 * amount));
    return points;
}

}  // namespace

void Read(const Data& data, Image::Fill& fill) {
    // The names must stay in the order of Fill, as their place becomes its value.
    fill = Image::Fill(ReadChoice(data, {"Right", "Clockwise"}));
}

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Drawable>()
        .Field("sprite", &Image::sprite)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fill", &Image::fill)
        .Field("keepShape", &Image::keepShape)
        .Field("solid", &Image::solid)
        .Shown("shows", &Image::SpriteName);
}

Rect Image::AreaFor(Sprite shown) const {
    const Rect& area = Object().LocalRect();
    if (!shown) return area;
    if (area.Size() == Vec2(0)) return shown.Box();
    if (shown.IsSliced() || !keepShape) return area;
    const Vec2 room = area.Size() / shown.Size();
    // The tighter side decides: a 100 by 50 sprite in a 200 by 200 area has room for 2 and 4, and
    // becomes 200 by 100, centred.
    return Rect::Around(area.Centre(), shown.Size() * std::min(room.x, room.y));
}

void Image::Draw(Painter& painter) {
    const Sprite shown = standIn ? standIn : sprite;
    const float amount = std::min(fillAmount, 1.f);
    // Written as a negation so that NaN draws nothing either.
    if ((!shown && !solid) || !(amount > 0)) return;

    const Rect area = AreaFor(shown);
    if (!painter.Shows(area)) return;
    // Comes before the slices, so a sliced sprite that is partly filled clockwise is drawn as a
    // fan.
    if (amount < 1 && fill == Fill::Clockwise) return painter.Fan(shown, area, FilledSector(amount), color);

    const Rect share{{0, 0}, {amount, 1}};
    // A sliced bar shortens, and so keeps its rounded end.
    if (shown.IsSliced()) return painter.Slice(shown, {area.At(share.min), area.At(share.max)}, color);
    painter.Portion(shown, area, share, color);
}
