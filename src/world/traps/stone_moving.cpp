/*
 * Waits for the hero to come near, rumbles, and after a delay lets the body move freely. With a
 * roll speed set, a routine then drives it sideways until it is stopped or falls too fast, and
 * destroys it.
 */
#include "world/traps/stone_moving.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "kit/effect.h"
#include "world/senses/culling.h"
#include "world/senses/hero_senses.h"

namespace {
constexpr float crashSpeed = 0.5f;
constexpr float lostFallSpeed = 40;
}  // namespace

void StoneMoving::Describe(Schema<StoneMoving>& schema) {
    schema.Needs<RigidBody, CameraVisible>()
        .Field("fallingBehind", &StoneMoving::fallingBehind)
        .Field("delayFalling", &StoneMoving::delayFalling)
        .Field("numberScale", &StoneMoving::numberScale)
        .Field("rollSpeed", &StoneMoving::rollSpeed)
        .Field("rumble", &StoneMoving::rumble)
        .Field("crashEffect", &StoneMoving::crashEffect);
}

void StoneMoving::OnFrame() {
    if (disturbed || !Get<CameraVisible>().IsHeroNear()) return;
    // This kind also waits until the hero is to the right of it.
    if (fallingBehind && ToHero(Position()).x <= 0) return;
    // Set before the delay begins, so that the following frames do not schedule a second fall.
    disturbed = true;
    Audio::Play(rumble);
    After(delayFalling, &StoneMoving::ComeLoose);
}

void StoneMoving::ComeLoose() {
    Get<RigidBody>().isKinematic = false;
    // Must come before Roll, which reads its direction from the sign: a positive numberScale gives
    // a negative scale here, and the stone rolls right, towards the hero.
    if (fallingBehind) Object().SetScaleX(-numberScale);
    if (rollSpeed > 0) Run(Roll());
}

Routine StoneMoving::Roll() {
    auto& body = Get<RigidBody>();
    const float side = Object().Scale().x > 0 ? -1 : 1;
    // Speed is set before the first test, as a resting stone would fail it at once. Rolling left
    // at 6 gives -6 times -1, which is 6, and goes on; a wall that cuts the speed to 0.5 or less
    // ends it, and so does falling at 40 or faster.
    do {
        body.velocity.x = side * rollSpeed;
        co_await NextFrame();
    } while (body.velocity.x * side > crashSpeed && body.velocity.y > -lostFallSpeed);
    if (IsWithinEarshot(Position())) ShowEffect(crashEffect, Position());
    Object().Destroy();
}
