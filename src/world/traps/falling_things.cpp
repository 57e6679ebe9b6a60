/*
 * Two components wait a set delay after their start and then change one property of their body,
 * which sets it moving. The third waits for a trigger with the right tag, shows its effect and
 * destroys its object.
 */
#include "world/traps/falling_things.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "kit/effect.h"

namespace {
constexpr float sinkingGravity = 0.5f;
}

void FurnitureFalling::Describe(Schema<FurnitureFalling>& schema) {
    schema.Needs<RigidBody>().Field("delayFalling", &FurnitureFalling::delayFalling);
}

void FurnitureFalling::OnStart() {
    // Gravity does not move a kinematic body, so one that is set up as kinematic hangs until this
    // runs.
    After(delayFalling, [this] { Get<RigidBody>().isKinematic = false; });
}

void BoxFalling::Describe(Schema<BoxFalling>& schema) {
    schema.Needs<RigidBody>().Field("timeDelay", &BoxFalling::timeDelay);
}

void BoxFalling::OnStart() {
    // Speed builds up at half the usual rate.
    After(timeDelay, [this] { Get<RigidBody>().gravityScale = sinkingGravity; });
}

void Fragile::Describe(Schema<Fragile>& schema) {
    schema.Required("brokenBy", &Fragile::brokenBy).Field("breakEffect", &Fragile::breakEffect);
}

void Fragile::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(brokenBy)) return;
    ShowEffect(breakEffect, Position());
    Object().Destroy();
}
