/*
 * The body's gravity scale doubles as the state: zero while the rock hangs, above zero once it
 * drops. A check each second looks for the hero, gives the warning and starts the fall; the first
 * ground it then touches, by trigger or collision, stops it for good.
 */
#include "world/traps/stone_fall.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "kit/effect.h"
#include "world/senses/hero_senses.h"

namespace {
constexpr auto checkPeriod = 1s;
constexpr auto warningTime = 0.3s;
constexpr Vec2 smokeOffset{0, 0.6f};
constexpr float fallingGravity = 3;
}  // namespace

void StoneFall::Describe(Schema<StoneFall>& schema) {
    schema.Needs<RigidBody, Collider>()
        .Field("distance", &StoneFall::distance)
        .Field("smokeEffect", &StoneFall::smokeEffect)
        .Field("landEffect", &StoneFall::landEffect);
}

void StoneFall::OnStart() { Every(checkPeriod, checkPeriod, &StoneFall::DistancePlayer); }

void StoneFall::DistancePlayer() {
    // A rock at x 20 with the hero at 12 gives 8, and drops if distance is more than 8. Once the
    // hero has passed, the value is negative and passes too. Without a hero it is a million, and
    // the rock stays up.
    const float aheadOfHero = -ToHero(Position()).x;
    if (Get<RigidBody>().gravityScale > 0 || aheadOfHero >= distance) return;
    ShowEffect(smokeEffect, Position() + smokeOffset);
    // The 0.3s warning is over before the next check a second later, which then finds gravity on
    // and does not warn again.
    After(warningTime, [this] { Get<RigidBody>().gravityScale = fallingGravity; });
}

void StoneFall::OnTriggerEnter(Collider& other) {
    // Until it falls, the only ground that it can touch is its own ceiling.
    if (!other.HasTag("Ground") || Get<RigidBody>().gravityScale == 0) return;
    Get<RigidBody>().isKinematic = true;
    // With its collider off, the landed rock takes part in no more contacts.
    Get<Collider>().SetEnabled(false);
    if (IsWithinEarshot(Position())) ShowEffect(landEffect, Position());
}
