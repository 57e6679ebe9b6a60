/*
 * Flies up and down, fires in series, and dashes at the hero and home again. Fight sets dir and
 * isDash, and OnFrame turns them into movement. A dash ends the routine: the first ResetPosition
 * stops what still runs and begins a new Fight, while the later ones finish the way home. On death
 * in the story the first form rises again and gives way to the second, which alone ends the level.
 */
#include "world/bosses/boss_level100.h"

#include "core/scenes/play_mode.h"
#include "engine/anim/rig.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "world/bosses/room_bounds.h"

namespace {

constexpr float patrolSpeed = 4, dashSpeed = 30, shotSpeed = 10;
constexpr auto patrolTime = 3s;
constexpr auto dashTime = 0.65s;
constexpr float warningScale = 1.5f;
constexpr auto warningPulse = 1s;
constexpr auto lyingTime = 5s, reviveTime = 2s;

}  // namespace

void BossLevel100::Describe(Schema<BossLevel100>& schema) {
    schema.Extends<Boss>()
        .Needs<RigidBody>()
        .Required("bullet", &BossLevel100::bullet)
        .Required("positionBullet", &BossLevel100::positionBullet)
        .Field("textDash", &BossLevel100::textDash)
        .Field("boss1", &BossLevel100::boss1)
        .Field("boss2", &BossLevel100::boss2)
        .Field("Attack", &BossLevel100::Attack)
        .Field("soundDash", &BossLevel100::soundDash)
        .Field("nameFlying", &BossLevel100::nameFlying)
        .Field("nameAttack", &BossLevel100::nameAttack)
        .Field("nameDash", &BossLevel100::nameDash)
        .Field("nameDie", &BossLevel100::nameDie)
        .Shown("isDash", &BossLevel100::isDash)
        .Handler("Dash", &BossLevel100::Dash);
}

void BossLevel100::OnEnable() {
    // In the arena Boss::OnEnable starts a fight at once, and every dash returns to positionInit,
    // so the place is taken first.
    if (IsArenaMatch()) positionInit = Position();
    Boss::OnEnable();
}

void BossLevel100::OnStart() {
    positionInit = Position();
    Boss::OnStart();
}

void BossLevel100::OnFrame() {
    // With time stopped, a dash would still order a step back in each frame without taking a step
    // out.
    if (isDead || Time::Delta() == 0) return;
    isDash ? BoostSpeed() : Object().Move({0, dir * patrolSpeed * Time::Delta()});
}

void BossLevel100::OnTriggerStay(Collider& other) {
    // Once turned, it has the bound behind it, so staying in contact does not turn it again.
    if (IsBoundAhead(other, Position(), {0, dir})) dir = -dir;
}

Routine BossLevel100::Fight() {
    if (warning) warning->SetActive(false);
    if (textDash) textDash->SetActive(false);
    co_await FireSeries(false);
    co_await FireSeries(true);
    Dash();
}

// Climbs for 3 seconds, then hovers for three volleys of 1, 1 and 3 shots, about 8 seconds in all.
Routine BossLevel100::FireSeries(bool dashFollows) {
    Figure().Play(nameFlying);
    dir = 1;
    co_await WindUp(patrolTime);

    Figure().Play(nameAttack);
    dir = 0;
    Volley(1);
    co_await Wait(volleyTime);
    Audio::Play(Attack);
    Volley(1);
    co_await Wait(volleyTime);
    Audio::Play(Attack);
    Volley(3);
    // The dash follows the hero wherever he jumps. Only distance saves him, and that takes time.
    if (dashFollows && warning) warning->SetActive(true);
    co_await Wait(volleyTime);
}

void BossLevel100::ShootFire(int shots, Vec2 from) const { FireVolley(bullet, from, shots, shotSpeed); }

void BossLevel100::Dash() {
    // Dash can also be called from the scene. A second call during a dash must not set count back,
    // or Fight would be started twice.
    if (std::exchange(isDash, true)) return;
    count = 0;
    Audio::Play(soundDash);
    if (!textDash) return;
    // The pulse of the last dash would otherwise work against the new one.
    StopTweens(*textDash);
    textDash->SetActive(true);
    textDash->SetScale(1);
    Animate(*textDash, warningPulse).ScaleTo(warningScale).PingPong();
}

// Every step out orders a step back, so the way home takes as long as the dash.
void BossLevel100::BoostSpeed() {
    Figure().Play(nameDash);
    Object().SetPosition(MoveTowards(Position(), HeroPosition(), dashSpeed * Time::Delta()));
    // Steps out go on for 0.65 seconds, until the first of these calls clears isDash. That is at
    // most 19.5 units.
    After(dashTime, &BossLevel100::ResetPosition);
}

void BossLevel100::ResetPosition() {
    Object().SetPosition(MoveTowards(Position(), positionInit, dashSpeed * Time::Delta()));
    isDash = false;
    dir = 1;
    // Only the first step back passes, when count is still 0.
    if (count++ > 0) return;
    StopRoutines();
    Run(Fight());
    Figure().Play("Retreat");
}

void BossLevel100::Collapse() {
    if (textDash) textDash->SetActive(false);
    PlayDeath(nameDie);
    // A solid collider and gravity let the flyer drop and lie on the ground.
    Get<BoxCollider>().SetTrigger(false);
    Get<RigidBody>().gravityScale = 1;
    if (IsArenaMatch()) After(lyingTime, [this] { ComeToRest(); });
}

void BossLevel100::EndStoryFight() { After(lyingTime, &BossLevel100::Retrive); }

void BossLevel100::Retrive() {
    Figure().speed = 1;
    Figure().PlayOnce("Revive");
    After(reviveTime, &BossLevel100::Handle2Boss);
    if (!boss2) return;
    // The body must be kinematic before the move, or gravity would pull against it. The move lasts
    // as long as the wait for Handle2Boss, so boss2 appears just as this one arrives.
    ComeToRest();
    Animate(reviveTime).MoveInWorldTo(boss2->Position()).Eased(Ease::InOut);
}

void BossLevel100::Handle2Boss() {
    if (boss1) boss1->SetActive(false);
    if (boss2) boss2->SetActive(true);
}

void Boss100End::Describe(Schema<Boss100End>& schema) {
    schema.Extends<BossLevel100>().Required("posShot2", &Boss100End::posShot2);
}

void Boss100End::Volley(int shots) {
    BossLevel100::Volley(shots);
    ShootFire(shots, posShot2->Position());
}

void Boss100End::EndStoryFight() { EndLevelAfter(lyingTime); }
