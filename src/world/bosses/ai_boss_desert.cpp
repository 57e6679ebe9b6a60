/*
 * Alternates without end between running at the hero and standing to fire. The routine only sets
 * the speed and the clips; the steering is called from OnFrame on each frame, in both phases.
 */
#include "world/bosses/ai_boss_desert.h"

#include "engine/anim/rig.h"
#include "engine/scene/schema.h"
#include "kit/character/horizontal_movement.h"

namespace {

constexpr float runSpeed = 5;
constexpr int strides = 4;
constexpr auto strideTime = 1.8s;
constexpr std::array volleys{3, 1, 4};
constexpr float shotSpeed = 5;

}  // namespace

void AIBossDesert::Describe(Schema<AIBossDesert>& schema) {
    schema.Extends<Boss>()
        .Needs<HorizontalMovement>()
        .Required("bullet", &AIBossDesert::bullet)
        .Required("positionBullet", &AIBossDesert::positionBullet)
        .Field("stepFoot", &AIBossDesert::stepFoot)
        .Field("Attack", &AIBossDesert::Attack);
}

Routine AIBossDesert::Fight() {
    for (;;) {
        Figure().Play("Running");
        SetMovementSpeed(runSpeed);
        // Three strides, or 5.4 seconds, pass here. The fourth follows the loop, because the
        // wind-up takes the place of its plain wait.
        for (int stride = 1; stride < strides; ++stride) {
            Audio::Play(stepFoot);
            co_await Wait(strideTime);
        }
        Audio::Play(stepFoot);
        co_await WindUp(strideTime);

        Figure().Play("Attack");
        SetMovementSpeed(0);
        // Volleys of 3, 1 and 4 shots, each followed by a pause, so the boss also stands a while
        // after the last.
        for (const int shots : volleys) {
            Audio::Play(Attack);
            FireVolley(bullet, positionBullet->Position(), shots, shotSpeed);
            co_await Wait(volleyTime);
        }
    }
}
