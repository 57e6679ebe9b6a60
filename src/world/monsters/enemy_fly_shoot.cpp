/*
 * Runs an endless routine of looking, attacking and recovering. An attack stops this flyer and
 * raises the flag that EnemyFly reads in the others; ending it undoes both.
 */
#include "world/monsters/enemy_fly_shoot.h"

#include "engine/anim/rig.h"
#include "engine/scene/schema.h"
#include "world/monsters/enemy_fly.h"
#include "world/senses/hero_senses.h"

namespace {
constexpr auto lookTime = 0.2s;
constexpr auto attackTime = 1.667s;
constexpr auto recoveryTime = 1.5s;
constexpr auto warningTime = 0.4s;
// With a DistanceAttack of 8 the warning shows from 12.
constexpr float warningMargin = 4;
constexpr float shotSpeed = 7;
}  // namespace

void EnemyFlyShoot::Describe(Schema<EnemyFlyShoot>& schema) {
    schema.Extends<Thrower>().Needs<EnemyFly>().Field("DistanceAttack", &EnemyFlyShoot::DistanceAttack);
}

Routine EnemyFlyShoot::Cycle() {
    for (;;) {
        WarnIfClose();
        co_await Wait(lookTime);
        if (DistanceToHero(Position()) > DistanceAttack) continue;
        BeginAttack();
        co_await Wait(attackTime);
        EndAttack();
        Show("Fly");
        // The recovery is cut in two, 1.1 s and 0.4 s, so that the warning falls in its last part.
        co_await Wait(recoveryTime - warningTime);
        WarnIfClose();
        co_await Wait(warningTime);
    }
}

void EnemyFlyShoot::BeginAttack() {
    Show("Attack");
    attacking = isAttack = true;
    // EnemyFly would notice the flag only at its next check, up to 0.1 s later.
    Get<EnemyFly>().speed = 0;
    Launch(Direction(ToHero(Position())) * shotSpeed);
}

void EnemyFlyShoot::EndAttack() {
    // OnDisable also comes here, so one that was not attacking must not clear the flag raised by
    // another.
    if (!std::exchange(attacking, false)) return;
    isAttack = false;
    Get<EnemyFly>().speed = Get<EnemyFly>().Speed;
}

void EnemyFlyShoot::WarnIfClose() {
    if (DistanceToHero(Position()) <= DistanceAttack + warningMargin) Show("Inhale");
}

void EnemyFlyShoot::Show(std::string_view clip) {
    if (auto* rig = Find<Rig>(); rig && rig->Has(clip)) rig->Play(clip);
}
