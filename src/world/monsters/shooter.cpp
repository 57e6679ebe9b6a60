#include "world/monsters/shooter.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "engine/scene/schema.h"
#include "kit/weapons/projectile.h"
#include "world/senses/culling.h"
#include "world/senses/hero_senses.h"

namespace {
constexpr float wakingDistance = 30;
}

void Shooter::Describe(Schema<Shooter>& schema) {
    schema.Required("bullet", &Shooter::bullet)
        .Required("positionBullet", &Shooter::positionBullet)
        .Field("shotSound", &Shooter::shotSound);
}

void Shooter::Launch(Vec2 velocity) { TakeShot().Get<RigidBody>().velocity = velocity; }

void Shooter::FireTowards(float side) {
    SceneObject& shot = TakeShot();
    shot.Get<Projectile>().direction = {side, 0};
    // A pooled shot may still be mirrored from its last flight.
    shot.SetScaleX(Object().Scale().x * std::abs(shot.Scale().x));
}

SceneObject& Shooter::TakeShot() {
    PlayIfHeard(shotSound, Position());
    return Pool::Spawn(bullet, positionBullet->Position());
}

void SightedShooter::Describe(Schema<SightedShooter>& schema) {
    schema.Extends<Shooter>()
        .Needs<CameraVisible>()
        .Field("ViewDistance", &SightedShooter::ViewDistance)
        .Field("MoveOnSightLayer", &SightedShooter::MoveOnSightLayer);
}

bool SightedShooter::IsAwake() const { return Get<CameraVisible>().GetDistance() <= wakingDistance; }

bool SightedShooter::SeesHero(float side) const {
    return Sees(Position(), side, ViewDistance, MoveOnSightLayer);
}
