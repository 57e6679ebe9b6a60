/*
 * Marches at the hero and swings when he is in sight, and breaks off every five seconds for a
 * skill. Fight switches between the two by isSkill, and OnFrame does the walking, turning and
 * swinging only while that is false. What the last look found stays in seesTarget during the
 * skill, where Shoot depends on it.
 */
#include "world/bosses/boss_level140.h"

#include "engine/anim/rig.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/schema.h"
#include "kit/character/horizontal_movement.h"

namespace {

// Against the input of -1 that the template gives. Its controller's top speed tames it.
constexpr float marchSpeed = 30;
constexpr auto swingDelay = 0.5s, strikeDelay = 1.2s;
constexpr auto closeCombatTime = 5s, skillTime = 2s;
constexpr std::array fanSlopes{0.f, 0.25f, 0.5f, 0.75f, 1.f, -0.25f, -0.5f, -0.75f, -1.f};
constexpr auto levelEndDelay = 4s;

}  // namespace

void BossLevel140::Describe(Schema<BossLevel140>& schema) {
    schema.Extends<Boss>()
        .Needs<HorizontalMovement>()
        .Field("ViewDistance", &BossLevel140::ViewDistance)
        .Field("MoveOnSightRayOffset", &BossLevel140::MoveOnSightRayOffset)
        .Required("MoveOnSightLayer", &BossLevel140::MoveOnSightLayer)
        .Required("meleeAttack", &BossLevel140::meleeAttack)
        .Required("bullet", &BossLevel140::bullet)
        .Required("positionBullet", &BossLevel140::positionBullet)
        .Required("skill1Left", &BossLevel140::skill1Left)
        .Required("posSkil1Left", &BossLevel140::posSkil1Left)
        .Field("soundFan", &BossLevel140::soundFan)
        .Field("soundSkill", &BossLevel140::soundSkill)
        .Shown("isSkill", &BossLevel140::isSkill);
}

void BossLevel140::OnFrame() {
    // LookAndSwing orders a delayed call in each frame that sees the hero, and these would pile up
    // while time is stopped.
    if (isDead || isSkill || Time::Delta() == 0) return;
    LookAndSwing();
    if (const float side = SideOfHero(); side != 0) Object().SetScaleX(side);
    // Here a positive scale means facing right. The hero on the right gives scale 1 and speed -30,
    // which the input of -1 turns into a march to the right.
    SetMovementSpeed(-ScaleSign() * marchSpeed);
}

void BossLevel140::LookAndSwing() {
    seesTarget =
        Physics::Raycast(Position() + MoveOnSightRayOffset, {ScaleSign(), 0}, ViewDistance, MoveOnSightLayer)
            .has_value();
    Figure().Play(seesTarget ? "Melee_attack" : "Moving");
    if (seesTarget) {
        // Reads seesTarget when the half second is over, so a hero who has slipped out of sight by
        // then is spared.
        After(swingDelay, [this] { meleeAttack->SetActive(seesTarget); });
    } else {
        meleeAttack->SetActive(false);
    }
}

Routine BossLevel140::Fight() {
    for (;;) {
        isSkill = false;
        co_await Wait(closeCombatTime - windUpTime);
        if (warning) warning->SetActive(true);
        co_await Wait(windUpTime);
        if (warning) warning->SetActive(false);

        isSkill = true;
        Random::Range(0, 2) == 1 ? ShootFire() : Shoot();
        co_await Wait(skillTime);
    }
}

void BossLevel140::ShootFire() const {
    Audio::Play(soundFan);
    // Nine shots to the left, spread from 45 degrees up to 45 degrees down.
    for (const float slope : fanSlopes) Launch(bullet, positionBullet->Position(), {-1, slope});
}

void BossLevel140::Shoot() {
    // With the hero in melee reach there is no shot, and this skill turn passes without one.
    if (seesTarget) return;
    Figure().Play("Skill_attack");
    // It marches on at its last speed until the strike. The 1.2 seconds lie within the skill's 2,
    // so OnFrame does not set the speed again before the shot.
    After(strikeDelay, [this] {
        SetMovementSpeed(0);
        Audio::Play(soundSkill);
        Launch(skill1Left, posSkil1Left->Position(), {ScaleSign(), 0});
    });
}

void BossLevel140::Collapse() {
    // OnFrame does nothing once the boss is dead and the delayed swings are cancelled, so an
    // active attack would stay on.
    meleeAttack->SetActive(false);
    Boss::Collapse();
}

void BossLevel140::EndStoryFight() { EndLevelAfter(levelEndDelay); }
