/*
 * Moves a projectile by its velocity each frame and despawns it once its age reaches its lifetime.
 */
#include "kit/weapons/projectile.h"

#include "engine/scene/pool.h"
#include "engine/scene/schema.h"

void Projectile::Describe(Schema<Projectile>& schema) {
    schema.Field("direction", &Projectile::direction)
        .Field("speed", &Projectile::speed)
        .Field("speedFactor", &Projectile::speedFactor)
        .Field("lifetime", &Projectile::lifetime);
}

void Projectile::OnFrame() {
    Object().Move(Velocity() * Time::Delta());
    // OnEnable puts the age back to zero, so a projectile that is enabled again gets its full
    // time.
    age += Seconds(Time::Delta());
    if (age >= lifetime) Pool::Despawn(Object());
}
