/*
 * Splits the chase in two: a check ten times a second sets the facing and the speed in use, and
 * each frame moves by that speed.
 */
#include "world/monsters/enemy_fly.h"

#include "engine/scene/schema.h"
#include "world/monsters/enemy_fly_shoot.h"
#include "world/senses/culling.h"
#include "world/senses/hero_senses.h"

namespace {
constexpr auto checkPeriod = 0.1s;
constexpr float wakingDistance = 40;
}  // namespace

void EnemyFly::Describe(Schema<EnemyFly>& schema) {
    schema.Field("Speed", &EnemyFly::Speed).Shown("speed", &EnemyFly::speed);
}

void EnemyFly::OnStart() { Every(checkPeriod, checkPeriod, &EnemyFly::DistanceToPlayer); }

void EnemyFly::OnFrame() {
    const Vec2 toHero = ToHero(Position());
    // The distance is tested again because EnemyFlyShoot also sets the speed, without regard to
    // it.
    if (glm::length(toHero) <= wakingDistance) Object().Move(MoveTowards({}, toHero, speed * Time::Delta()));
}

void EnemyFly::DistanceToPlayer() {
    const Vec2 toHero = ToHero(Position());
    const bool near = glm::length(toHero) <= wakingDistance;
    SwitchBehaviours(Object(), near, this);
    if (near) Object().SetScaleX(toHero.x > 0 ? -1 : 1);
    // The flag is shared, so a flyer that can shoot hovers during another's attack, while one
    // without EnemyFlyShoot flies on.
    const bool hovers = EnemyFlyShoot::isAttack && Find<EnemyFlyShoot>();
    speed = near && !hovers ? Speed : 0;
}
