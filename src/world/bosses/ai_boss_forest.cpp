/*
 * Alternates between a slow walk and a fast rolling charge, with a warning before the charge.
 * TakePose changes clip, collider, speed and effects together, so that the body that can be hit
 * fits the figure shown.
 */
#include "world/bosses/ai_boss_forest.h"

#include "core/scenes/play_mode.h"
#include "engine/anim/rig.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "kit/character/horizontal_movement.h"

namespace {

constexpr auto walkTime = 5s, chargeTime = 10s;
constexpr float walkSpeed = 2, chargeSpeed = 15;
// Both bodies end at the same height, about 2.23 below the origin (0.445 - 5.350 / 2 and -0.557 -
// 3.346 / 2), so changing from one to the other neither lifts the boss nor sinks it into the
// ground.
const Rect walkingBody = Rect::Around({-0.1713729f, 0.4450316f}, {3.610462f, 5.350106f});
const Rect rollingBody = Rect::Around({-0.5348111f, -0.5571771f}, {3.500329f, 3.345689f});
constexpr auto fadeDelay = 1s, fadeTime = 1s;

}  // namespace

void AIBossForest::Describe(Schema<AIBossForest>& schema) {
    schema.Extends<Boss>()
        .Needs<HorizontalMovement>()
        .Field("Attack", &AIBossForest::Attack)
        .Field("Move", &AIBossForest::Move)
        .Field("Die", &AIBossForest::Die)
        .Field("Attack2", &AIBossForest::Attack2)
        .Field("soundCharge", &AIBossForest::soundCharge)
        .Field("dust", &AIBossForest::dust);
}

Routine AIBossForest::Fight() {
    for (;;) {
        TakePose(Move, walkingBody, walkSpeed);
        co_await Wait(walkTime);

        // No TakePose here: the walking body and speed stay through the wind-up, and the warning
        // shows until the next pose hides it.
        Figure().Play(Attack);
        Audio::Play(soundCharge);
        if (warning) warning->SetActive(true);
        co_await Wait(windUpTime);

        TakePose(Attack2, rollingBody, chargeSpeed);
        co_await Wait(chargeTime);
    }
}

void AIBossForest::TakePose(const std::string& clip, const Rect& body, float speed) {
    Figure().Play(clip);
    Get<BoxCollider>().SetOffset(body.Centre());
    Get<BoxCollider>().SetSize(body.Size());
    SetMovementSpeed(speed);
    if (warning) warning->SetActive(false);
    // An exact comparison works because the charge passes this very constant.
    if (dust) dust->SetActive(speed == chargeSpeed);
}

void AIBossForest::Collapse() {
    PlayDeath(Die);
    if (dust) dust->SetActive(false);
    // In an arena match the body starts to fade after one second, is gone after two, and is then
    // switched off.
    if (IsArenaMatch())
        Animate(fadeTime).Delayed(fadeDelay).FadeTo(0).Then([this] { Object().SetActive(false); });
}
