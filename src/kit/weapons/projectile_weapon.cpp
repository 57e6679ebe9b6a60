/*
 * Fires by taking a projectile from the pool at the weapon's position and sending it to the given
 * side.
 */
#include "kit/weapons/projectile_weapon.h"

#include "engine/scene/pool.h"
#include "engine/scene/schema.h"
#include "kit/weapons/projectile.h"

void ProjectileWeapon::Describe(Schema<ProjectileWeapon>& schema) {
    schema.Required("projectile", &ProjectileWeapon::projectile).Field("sound", &ProjectileWeapon::sound);
}

void ProjectileWeapon::Fire(float side) const {
    SceneObject& shot = Pool::Spawn(projectile, Position());
    shot.SetScaleX(side * shot.Scale().x);
    // Only the direction is set here; speed and lifetime remain the projectile's own.
    shot.Get<Projectile>().direction = {side, 0};
    Audio::Play(sound);
}
