/*
 * Draws lists of patches, whether another object fills the public list or, as with a strip, the
 * component fills it when created. A strip's fields must be set by then, since it reads them only
 * once.
 */
#include "level/scenery/patchwork.h"

#include "engine/physics/collider.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"

namespace {

constexpr auto revealTime = 0.35s;

}  // namespace

void Patchwork::Describe(Schema<Patchwork>& schema) { schema.Field("flow", &Patchwork::flow); }

void Patchwork::Draw(Painter& painter) {
    const Rect visible = painter.Visible();
    for (Patch patch : patches) {
        // Moves the loop's own copy and takes the offset from the clock, so nothing adds up
        // between frames. With flow 0.5 and a tile 4 wide, 10 seconds give 5, and the remainder 1
        // is the slide.
        if (flow != 0) patch.tile = patch.tile.Moved({std::fmod(Time::Now() * flow, patch.tile.Size().x), 0});
        patch.Draw(painter, visible);
    }
}

void FalseGround::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) Animate(revealTime).FadeTo(0);
}

void TerrainStrip::Describe(Schema<TerrainStrip>& schema) {
    schema.Required("sprite", &TerrainStrip::sprite)
        .Field("width", &TerrainStrip::width)
        .Field("span", &TerrainStrip::span)
        .Field("margin", &TerrainStrip::margin)
        .Needs<BoxCollider>();
}

void TerrainStrip::OnCreate() {
    // Whole copies only, squeezed or stretched to fit: width 5 and span 2 give 3 copies of 1.67,
    // scaled by 0.83. There is at least one, or a short strip would divide by zero.
    const int copies = std::max(1, int(std::round(width / span)));
    const float each = width / float(copies);
    for (int copy = 0; copy < copies; ++copy)
        patches.push_back(Patch::Stamp(sprite, {float(copy) * each - width / 2, 0}, {each / span, 1}));
    auto& collider = Get<BoxCollider>();
    collider.SetSize({width - 2 * margin, collider.Size().y});
}
