#include "level/scenery/backdrop.h"

#include <ranges>

#include "engine/render/painter.h"
#include "engine/scene/schema.h"
#include "level/scenery/patch.h"
#include "level/scenery/scatter.h"

namespace {

// A backdrop's sheet is drawn down from the top of the screen, which shows this many units of it.
constexpr float sheetHeight = 19;
// The layers sink as the camera climbs, but never out of sight however high it goes.
constexpr float restingHeight = 3;
constexpr float greatestClimb = 14;
constexpr float climbPace = 0.7f;

constexpr float shadedShare = 0.28f;
constexpr Vec2 screen{30, 18};

}  // namespace

void Backdrop::Show(const AreaLook& look) {
    sky = look.sky;
    layers = look.layers;
}

void Backdrop::Draw(Painter& painter) {
    const Rect view = painter.Visible();
    // A phone's screen may ask for a larger or smaller sheet through the object's scale.
    const float scale = view.Size().y / sheetHeight * Object().Scale().y;
    const float climb = greatestClimb * std::tanh((view.Centre().y - restingHeight) / greatestClimb);

    // From near to far, to learn how much of each the nearer ones hide.
    std::vector<std::pair<Patch, Rect>> shown;
    Rect unhidden = view;
    for (const auto& [sprite, pace, drift, floats] : std::views::reverse(layers)) {
        const float travelled = view.Centre().x * pace - drift * float(Time::Now());
        const Vec2 pivot(view.min.x - travelled, view.max.y - climb * climbPace * pace * scale);
        Patch patch = Patch::Stamp(sprite, pivot, Vec2(scale)).Across(view.min.x, view.max.x);
        if (!floats) patch.drawnDownTo = unhidden.min.y;
        shown.emplace_back(patch, unhidden);
        if (!floats)
            unhidden.min.y = std::max(unhidden.min.y, patch.area.At({0, sprite.Baked().opaqueUpTo}).y);
    }

    const float skyWidth = sky.Size().x / pixelsPerUnit;
    const float skyScale = std::max(scale, view.Size().x / skyWidth);
    Patch::Stamp(sky, {view.Centre().x - skyWidth * skyScale / 2, view.max.y}, Vec2(skyScale))
        .Draw(painter, unhidden);
    for (const auto& [patch, part] : std::views::reverse(shown)) patch.Draw(painter, part);
}

void FootShade::Describe(Schema<FootShade>& schema) { schema.Required("sprite", &FootShade::sprite); }

void FootShade::Draw(Painter& painter) {
    const Rect view = painter.Visible();
    painter.Stretch(sprite, {view.min, view.At({1, shadedShare})}, color);
}

void Motes::Describe(Schema<Motes>& schema) {
    schema.Extends<Drawable>()
        .Required("sprite", &Motes::sprite)
        .Field("count", &Motes::count)
        .Field("velocity", &Motes::velocity)
        .Field("sway", &Motes::sway)
        .Field("spin", &Motes::spin)
        .Field("size", &Motes::size);
}

// A mote's place follows from the time alone. One that leaves the field comes in at its other side.
void Motes::Draw(Painter& painter) {
    const Rect view = painter.Visible().Grown(sprite.Size() * size / pixelsPerUnit);
    const Vec2 field = glm::max(view.Size(), screen);
    const auto now = float(Time::Now());
    for (int mote = 0; mote < count; ++mote) {
        const float nearness = std::lerp(0.6f, 1.2f, Scatter(mote, 0, 1));
        const float phase = now * nearness + float(mote);
        const Vec2 start = field * Vec2(Scatter(mote, 0, 2), Scatter(mote, 0, 3));
        const Vec2 place =
            start + velocity * nearness * now + sway * Vec2(std::sin(phase), std::cos(phase) / 2);
        const Vec2 wrapped = view.min + glm::mod(place - view.min, field);
        painter.Draw(sprite, Transform::From(wrapped, spin * phase, Vec2(size * nearness / pixelsPerUnit)),
                     color);
    }
}
