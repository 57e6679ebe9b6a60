/*
 * Jumps from one end of the room to the other, then stands and blows bubbles before it starts
 * again. Fight repeats the jump until isHit is set. The room's bounds steer it through the
 * triggers: entering one turns the body round, and leaving one sets isHit and starts BlowBubbles,
 * which hands back to Fight at its end.
 */
#include "world/bosses/ai_boss_winter.h"

#include "engine/anim/rig.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/scene/schema.h"
#include "kit/effect.h"
#include "world/bosses/room_bounds.h"

namespace {

constexpr auto restTime = 2s;
constexpr auto jumpTime = 1.167s, landingTime = 1.2s;
constexpr Vec2 rebound{-3, 3};
constexpr int bubbleVolleys = 10, mostBubbles = 4;
constexpr auto bubbleVolleyTime = 1.5s, bubbleGap = 0.15s;

}  // namespace

void AIBossWinter::Describe(Schema<AIBossWinter>& schema) {
    schema.Extends<Boss>()
        .Needs<RigidBody>()
        .Required("bullet", &AIBossWinter::bullet)
        .Required("positionBullet", &AIBossWinter::positionBullet)
        .Required("skill1Left", &AIBossWinter::skill1Left)
        .Required("skill1Right", &AIBossWinter::skill1Right)
        .Required("posSkil1Left", &AIBossWinter::posSkil1Left)
        .Required("posSkill1Right", &AIBossWinter::posSkill1Right)
        .Field("landingEffect", &AIBossWinter::landingEffect)
        .Field("soundBullet", &AIBossWinter::soundBullet)
        .Field("speedX", &AIBossWinter::speedX)
        .Field("speedY", &AIBossWinter::speedY)
        .Shown("isHit", &AIBossWinter::isHit);
}

Routine AIBossWinter::Fight() {
    isHit = false;
    while (!isHit) {
        co_await WindUp(restTime, "Crouch");
        Figure().Play("Jumping");
        Get<RigidBody>().velocity = {-ScaleSign() * speedX, speedY};
        // A delayed call and not a step of this routine, because the ice comes 1.2 seconds after
        // take-off, just after the wait of 1.167 is over.
        After(landingTime, &AIBossWinter::Shoot);
        co_await Wait(jumpTime);
        Figure().Play("Idle");
    }
}

void AIBossWinter::Shoot() {
    const Vec2 left = posSkil1Left->Position(), right = posSkill1Right->Position();
    // Its left and right change sides when it turns, and the ice always runs outwards.
    Launch(skill1Left, left, {-ScaleSign(), 0});
    Launch(skill1Right, right, {ScaleSign(), 0});
    ShowEffect(landingEffect, (left + right) / 2.f);
}

void AIBossWinter::OnTriggerEnter(Collider& other) {
    if (isDead || !IsBoundAhead(other, Position(), {-ScaleSign(), 0})) return;
    Object().SetScaleX(-Object().Scale().x);
    // The sign is read after the turn. A golem that hits the left wall now has sign -1, so the
    // rebound is {3, 3}, up and away from the wall.
    Get<RigidBody>().velocity = rebound * Vec2(ScaleSign(), 1);
}

void AIBossWinter::OnTriggerExit(Collider& other) {
    if (isDead || !IsRoomBound(other)) return;
    // Fight tests this only between jumps. One pass takes about 3.2 seconds and the bubbles 16.5,
    // so the old loop has ended before a new Fight clears the flag.
    isHit = true;
    Run(BlowBubbles());
}

Routine AIBossWinter::BlowBubbles() {
    co_await WindUp(bubbleVolleyTime);
    for (int volley = 0; volley < bubbleVolleys; ++volley) {
        Figure().Restart("Attack");
        // Runs beside this loop, so volleys start 1.5 seconds apart however many bubbles they
        // hold. Four bubbles take 0.6 seconds, so one burst is over before the next.
        Run(Burst(Random::Range(0, mostBubbles + 1)));
        co_await Wait(bubbleVolleyTime);
    }
    Figure().Play("Idle");
    Run(Fight());
}

Routine AIBossWinter::Burst(int bubbles) {
    for (int bubble = 0; bubble < bubbles; ++bubble) {
        Launch(bullet, positionBullet->Position(), {-ScaleSign(), 0});
        Audio::Play(soundBullet);
        co_await Wait(bubbleGap);
    }
}
