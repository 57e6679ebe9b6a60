/*
 * Alternates between spitting small frogs and leaping, for as long as the hero has health. The two
 * moves are tied together by countFrogChild: Spray takes one from it, Leap gives one back, and
 * Fight chooses by its sign. Each move waits for its own wind-up and its own end, so they never
 * overlap.
 */
#include "world/bosses/ai_boss_frog.h"

#include "engine/anim/rig.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "engine/scene/schema.h"
#include "kit/character/character.h"
#include "kit/health/health.h"
#include "kit/level/level_manager.h"

namespace {

constexpr Vec2 sprayVelocity{-8, 10}, leapVelocity{-10, 20};
constexpr auto sprayTime = 0.5s, leapTime = 0.6s;
constexpr auto restBeforeLeap = 2s;

}  // namespace

void AIBossFrog::Describe(Schema<AIBossFrog>& schema) {
    schema.Extends<Boss>()
        .Needs<RigidBody>()
        .Required("frogChild", &AIBossFrog::frogChild)
        .Required("positionBullet", &AIBossFrog::positionBullet)
        .Field("countFrogChild", &AIBossFrog::countFrogChild)
        .Field("timeDelaySpawnFrogChild", &AIBossFrog::timeDelaySpawnFrogChild)
        .Field("soundSpray", &AIBossFrog::soundSpray)
        .Field("soundLeap", &AIBossFrog::soundLeap);
}

Routine AIBossFrog::Fight() {
    // Once he has seen the hero fall he rests for good, and leaves a revived one to his brood.
    while (LevelManager::Instance().Player().Get<Health>().currentHealth != 0) {
        // The test is below zero, so a stock of 3 gives four sprays, at 3, 2, 1 and 0. At -1 it
        // leaps, which brings back 0, and from then on sprays and leaps take turns.
        if (countFrogChild < 0) {
            co_await Leap();
        } else {
            co_await Spray();
        }
        Figure().Play("Idle");
    }
}

Routine AIBossFrog::Spray() {
    co_await WindUp(timeDelaySpawnFrogChild);
    --countFrogChild;
    Figure().Play("SprayFrog");
    Audio::Play(soundSpray);
    SceneObject& child = Pool::Spawn(frogChild, positionBullet->Position());
    child.SetScaleX(child.Scale().x * ScaleSign());
    // Only x is mirrored: a frog that looks right has sign -1, which turns -8 into 8 and leaves
    // the upward 10 alone.
    child.Get<RigidBody>().velocity = sprayVelocity * Vec2(ScaleSign(), 1);
    co_await Wait(sprayTime);
}

Routine AIBossFrog::Leap() {
    co_await WindUp(restBeforeLeap, "Crouch");
    Figure().Play("Running");
    Audio::Play(soundLeap);
    Get<RigidBody>().velocity = leapVelocity * Vec2(ScaleSign(), 1);
    co_await Wait(leapTime);
    ++countFrogChild;
}
