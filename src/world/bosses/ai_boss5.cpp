/*
 * Runs a flying boss's fight as an endless routine: it looks for the hero every 0.2 seconds, and
 * once he is in range it halts, fires a single shot, recovers and looks again. EnemyFly does the
 * flying, and the routine holds or releases it through its speed.
 */
#include "world/bosses/ai_boss5.h"

#include "engine/anim/rig.h"
#include "engine/scene/schema.h"
#include "world/monsters/enemy_fly.h"

namespace {

constexpr auto lookInterval = 0.2s;
constexpr auto recoveryTime = 1.5s;
constexpr float shotSpeed = 7;

}  // namespace

void AIBoss5::Describe(Schema<AIBoss5>& schema) {
    schema.Extends<Boss>()
        .Needs<EnemyFly>()
        .Required("bullet", &AIBoss5::bullet)
        .Required("positionBullet", &AIBoss5::positionBullet)
        .Required("DistanceAttack", &AIBoss5::DistanceAttack)
        .Field("particleFire", &AIBoss5::particleFire)
        .Field("soundFly", &AIBoss5::soundFly)
        .Field("soundBullet", &AIBoss5::soundBullet);
}

Routine AIBoss5::Fight() {
    auto& flight = Get<EnemyFly>();
    for (;;) {
        Figure().Play(IsHeroInRange() ? "WindUp" : "Fly");
        co_await Wait(lookInterval);
        // He may have got away during the wait, so the range is measured again before the shot.
        if (!IsHeroInRange()) continue;

        Figure().Play("Attack");
        Audio::Play(soundFly);
        flight.speed = 0;
        FireVolley(bullet, positionBullet->Position(), 1, shotSpeed);
        Audio::Play(soundBullet);
        co_await Wait(volleyTime);

        flight.speed = flight.Speed;
        Figure().Play("Fly");
        // The wind-up is taken out of the pause, so that both waits together last recoveryTime.
        co_await Wait(recoveryTime - windUpTime);
        if (IsHeroInRange()) Figure().Play("WindUp");
        co_await Wait(windUpTime);
    }
}

void AIBoss5::Collapse() {
    Get<EnemyFly>().SetEnabled(false);
    Get<EnemyFly>().CancelDelayedCalls();
    // The particle is an optional field, hence the test.
    if (particleFire) particleFire->SetActive(false);
    PlayDeath();
    ComeToRest();
}
