/*
 * Drives a frog by its horizontal scale: 1 faces and moves left, -1 right. A small frog runs a
 * routine of resting, crouching and hopping until the king is dead, while trigger contacts with
 * the room's end strips turn it round and throw it back.
 */
#include "world/bosses/frog_jump.h"

#include "engine/anim/rig.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/scene/schema.h"
#include "kit/effect.h"
#include "world/bosses/ai_boss_frog.h"
#include "world/bosses/room_bounds.h"

namespace {

constexpr Vec2 hopVelocity{-15, 20};
constexpr auto restTime = 1.4s, crouchTime = 0.6s, hopTime = 0.6s;

// False when there is no king at all, so small frogs without one hop on.
bool IsKingDead() { return AIBossFrog::Existing() && AIBossFrog::Existing()->isDead; }

}  // namespace

void FrogJump::Describe(Schema<FrogJump>& schema) {
    schema.Needs<RigidBody, Rig>()
        .Field("velocityWall", &FrogJump::velocityWall)
        .Field("DeathEffect", &FrogJump::DeathEffect)
        .Field("isFrogChild", &FrogJump::isFrogChild);
}

void FrogJump::OnEnable() {
    if (isFrogChild) Run(Hop());
}

Routine FrogJump::Hop() {
    // Asked once per round of 1.4 + 0.6 + 0.6 = 2.6 s, so a frog may burst that much after the
    // king's death.
    while (!IsKingDead()) {
        Get<Rig>().Play("Idle");
        co_await Wait(restTime);
        Get<Rig>().Play("Crouch");
        co_await Wait(crouchTime);
        Get<Rig>().Play("Running");
        Get<RigidBody>().velocity = hopVelocity * Vec2(Object().Scale().x, 1);
        co_await Wait(hopTime);
    }
    ShowEffect(DeathEffect, Position());
    Object().Destroy();
}

void FrogJump::OnTriggerEnter(Collider& other) {
    if (!IsBoundAhead(other, Position(), {-Object().Scale().x, 0})) return;
    Object().SetScaleX(-Object().Scale().x);
    const float speed = Random::Range(velocityWall.x, velocityWall.y);
    // Uses the scale just flipped: a frog at scale 1 meets the left strip, becomes -1, and a speed
    // of 12 gives {12, 12}, up and away to the right.
    Get<RigidBody>().velocity = {-speed * Object().Scale().x, speed};
}
