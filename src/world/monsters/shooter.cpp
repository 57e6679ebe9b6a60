/*
 * Gives shooting monsters a common way to fire: TakeShot sounds the shot and fetches it from the
 * pool at the muzzle, and the two kinds of shooter then set it going. Thrower sets a velocity on
 * the body, SightedShooter a direction on the projectile.
 */
#include "world/monsters/shooter.h"

#include "engine/scene/pool.h"
#include "engine/scene/schema.h"
#include "world/senses/culling.h"
#include "world/senses/hero_senses.h"

namespace {
constexpr float wakingDistance = 30;
}

void Shooter::Describe(Schema<Shooter>& schema) {
    schema.Required("positionBullet", &Shooter::positionBullet).Field("shotSound", &Shooter::shotSound);
}

// The caller must set the motion, as nothing here does.
SceneObject& Shooter::TakeShot(const Template& shot) {
    PlayIfHeard(shotSound, Position());
    return Pool::Spawn(shot, positionBullet->Position());
}

void Thrower::Describe(Schema<Thrower>& schema) {
    schema.Extends<Shooter>().Required("bullet", &Thrower::bullet);
}

void Thrower::Launch(Vec2 velocity) { TakeShot(bullet).Get<RigidBody>().velocity = velocity; }

void SightedShooter::Describe(Schema<SightedShooter>& schema) {
    schema.Extends<Shooter>()
        .Needs<CameraVisible>()
        .Required("bullet", &SightedShooter::bullet)
        .Field("ViewDistance", &SightedShooter::ViewDistance)
        .Field("MoveOnSightLayer", &SightedShooter::MoveOnSightLayer);
}

bool SightedShooter::IsAwake() const { return Get<CameraVisible>().GetDistance() <= wakingDistance; }

// The side is -1 for left or 1 for right, and the look starts at the monster's own position, not
// at the muzzle.
bool SightedShooter::SeesHero(float side) const {
    return Sees(Position(), side, ViewDistance, MoveOnSightLayer);
}

void SightedShooter::FireTowards(float side) {
    SceneObject& shot = TakeShot(bullet);
    shot.Get<Projectile>().direction = {side, 0};
    // Mirrors the shot with its shooter and keeps its size: a shooter at -1 and a shot at 0.5 give
    // -0.5.
    shot.SetScaleX(Object().Scale().x * shot.Scale().x);
}
