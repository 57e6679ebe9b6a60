/*
 * Casts a ray down from the parent and places, fades and scales the shadow by the hit.
 */
#include "kit/character/drop_shadow.h"

#include "engine/physics/physics.h"
#include "kit/layers.h"

namespace {

constexpr float reach = 10;

}  // namespace

void DropShadow::OnLateFrame() {
    const SceneObject& caster = Object().Child("..");
    const auto floor = Physics::Raycast(caster.Position(), {0, -1}, reach, Layers::ground | Layers::oneWay);
    const bool falls =
        floor && floor->distance > 0 && !floor->collider->IsTrigger() && caster.Rotation() == 0;
    // At a distance of 4 the opacity is 0.6 and the scale 0.8 of full size.
    Object().opacity = falls ? 1 - floor->distance / reach : 0;
    if (!falls) return;
    Object().SetPosition(floor->point);
    Object().SetScale(fullSize * (1 + Object().opacity) / 2.f);
}
