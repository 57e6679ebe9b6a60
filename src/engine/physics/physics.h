#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point{};
    float distance = 0;
};

// Raised in every step, after the bodies have moved and before contacts are reported: the moment for whatever
// moves itself among the colliders.
struct PhysicsStep {};

// Questions to the colliders, triggers included, as they stood in the last step.
namespace Physics {

constexpr float gravity = -9.81f;

// The nearest hit. A ray that starts inside a collider hits it at once.
std::optional<RayHit> Raycast(Vec2 from, Vec2 direction, float length, LayerMask layers);

// In the order in which they were switched on.
std::vector<Collider*> Overlap(const Rect& area, LayerMask layers);
std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers);

// Calls OnCollisionEnter on both objects, for a contact that no body made.
void ReportCollision(Collider& first, Collider& second);

}  // namespace Physics
