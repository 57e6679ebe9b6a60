/*
 * Keeps colliders in the physics world while they are enabled, and works out the upright box that
 * each covers. An outline is a list of corners, or a radius alone for a round shape, and the
 * general BoundsWithin handles both.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/schema.h"

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("offset", &Collider::offset)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("meets", &Collider::meets);
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Current().Remove(*this); }

Rect Collider::Bounds() const { return BoundsWithin(Object().WorldTransform()); }

Rect Collider::BoundsWithin(const Transform& space) const {
    const auto [corners, radius] = GetOutline();
    if (corners.empty()) {
        // The longer axis counts for both directions: a radius of 2 under a scale of (1, 3) gives
        // a box of 12 by 12.
        const float scale = std::max(glm::length(space.x), glm::length(space.y));
        return Rect::Around(space.Apply(offset), Vec2{2 * radius * scale});
    }
    // Starts at a real corner, since an empty box at zero would stretch the bounds to the origin.
    Rect bounds = Rect::Around(space.Apply(offset + corners.front()), {});
    for (const Vec2 corner : corners) bounds = bounds.Union(Rect::Around(space.Apply(offset + corner), {}));
    return bounds;
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>().Field("size", &BoxCollider::size);
}

Collider::Outline BoxCollider::GetOutline() const {
    const Vec2 half = size / 2.f;
    return {.corners = {-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

Rect BoxCollider::BoundsWithin(const Transform& space) const {
    // The same box as from the four corners, without making a list of them.
    return space.Bounds(Rect::Around(Offset(), size));
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Extends<Collider>().Field("radius", &CircleCollider::radius);
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
    schema.Extends<Collider>().Required("points", &PolygonCollider::points);
}
