/*
 * In each late frame it centres, turns and stretches its sprite between the parent and the hub,
 * and does nothing without a parent.
 */
#include "world/props/tether.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

void Tether::Describe(Schema<Tether>& schema) { schema.Needs<SpriteRenderer>(); }

void Tether::OnLateFrame() {
    constexpr float upright = 90;
    const SceneObject* tethered = Object().Parent();
    if (!tethered) return;
    // The hub is the origin of the parent's local position. A parent at (3, 4) gives (-3, -4): the
    // sprite's centre goes to (-1.5, -2) and its length is 5.
    const Vec2 toHub = -tethered->LocalPosition();
    Object().SetLocalPosition(toHub / 2.f);
    Object().SetRotation(AngleOf(toHub) - upright);
    Get<SpriteRenderer>().size.y = glm::length(toHub);
}
