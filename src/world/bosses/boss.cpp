/*
 * Carries a boss from its first roar to the end of the level, and gives the derived bosses their
 * shared tools for aiming, walking, shooting and dying. OnStart, and in the arena OnEnable too,
 * runs the derived Fight. Dead stops all that, lets Collapse handle the body, and then either
 * tells the arena or calls EndStoryFight. Facing is kept in the sign of the x scale, which the
 * movement and shooting code of the derived classes reads.
 */
#include "world/bosses/boss.h"

#include "core/scenes/play_mode.h"
#include "engine/anim/rig.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/scene/schema.h"
#include "kit/character/character_controller.h"
#include "kit/character/horizontal_movement.h"
#include "kit/effect.h"
#include "level/flow/game_events.h"
#include "level/flow/game_manager_custom.h"
#include "world/bosses/boss_health_bar.h"
#include "world/combat/damage_on_touch.h"
#include "world/senses/hero_senses.h"

namespace {

constexpr float deathPlaybackSpeed = 0.4f;
constexpr auto settlingTime = 0.5s;
constexpr auto levelEndDelay = 2s;
// Fast enough to be on the ground when it comes to rest, from the top of any leap.
constexpr Vec2 deathDrop{0, -10};
constexpr float volleyGap = 2;
constexpr float overheadWidth = 0.8f;

}  // namespace

void Boss::Describe(Schema<Boss>& schema) {
    schema.Needs<Rig, DamageOnTouch, BoxCollider>()
        .Field("title", &Boss::title)
        .Field("healthBar", &Boss::healthBar)
        .Field("defeatEffect", &Boss::defeatEffect)
        .Field("warning", &Boss::warning)
        .Field("roar", &Boss::roar)
        .Field("winFX", &Boss::winFX)
        .Shown("isDead", &Boss::isDead);
}

void Boss::OnEnable() {
    // Beside the cycle that OnStart begins: an arena boss fights twice as hard until it is first switched
    // off.
    if (IsArenaMatch() && RestartsInArena() && !isDead) Run(Fight());
}

void Boss::OnStart() {
    if (isDead) return;
    // The arena shows both players' bosses in panels of its own.
    if (!IsArenaMatch()) {
        if (healthBar) Spawn(healthBar).Get<BossHealthBar>().Follow(*this);
        Audio::Play(roar);
    }
    Run(Fight());
}

void Boss::Dead() {
    isDead = true;
    // Both must come before Collapse and EndStoryFight. Those order delayed calls of their own,
    // for settling and for the level's end, which would be lost if the cancelling came later.
    StopRoutines();
    CancelDelayedCalls();
    for (DamageOnTouch* touch : Object().AllInChildren<DamageOnTouch>()) {
        touch->DamageCaused = 0;
        touch->SetEnabled(false);
    }
    if (warning) warning->SetActive(false);
    SetMovementSpeed(0);
    ShowEffect(defeatEffect, Get<BoxCollider>().Bounds().Centre());
    Collapse();
    IsArenaMatch() ? Raise(GameCustomEvent{GameCustomEventTypes::BossPVPDead}) : EndStoryFight();
}

void Boss::Collapse() {
    PlayDeath();
    // At 10 units a second it drops about 5 units in the settling time, gravity aside. A boss
    // without a body just plays its clip.
    if (auto* body = Find<RigidBody>()) body->velocity = deathDrop;
    After(settlingTime, [this] { ComeToRest(); });
}

void Boss::EndStoryFight() { EndLevelAfter(levelEndDelay); }

void Boss::PlayDeath(std::string_view clip) const {
    Figure().speed = deathPlaybackSpeed;
    Figure().PlayOnce(clip);
}

void Boss::ComeToRest() const {
    // With its colliders off nothing would hold the body up, so it is made kinematic to keep it
    // from falling through the floor.
    if (auto* body = Find<RigidBody>()) body->isKinematic = true;
    if (auto* controller = Find<CharacterController>()) controller->SetEnabled(false);
    for (Collider* collider : Object().AllInChildren<Collider>()) collider->SetEnabled(false);
}

void Boss::EndLevelAfter(Seconds delay) {
    // Whatever comes in the delay, a death or a closed game, the win is the player's.
    if (auto* level = GameManagerCustom::Existing()) level->DecideWin();
    After(delay, [this] {
        Audio::Play(winFX);
        Raise(LevelEvent{LevelEventType::LevelEnd});
    });
}

Vec2 Boss::HeroPosition() { return ToHero({}); }

Rig& Boss::Figure() const { return Get<Rig>(); }

float Boss::SideOfHero() const {
    const float offset = HeroPosition().x - Position().x;
    // An offset of 0.5 to either side gives 0, and one of -3 gives -1.
    return std::abs(offset) < overheadWidth ? 0 : glm::sign(offset);
}

void Boss::SetMovementSpeed(float speed) const {
    // Dead calls this for every boss, and some have no HorizontalMovement, so a missing one is
    // passed over.
    if (auto* movement = Find<HorizontalMovement>()) movement->movementSpeed = speed;
}

void Boss::WalkAtHero(float size) const {
    const float side = SideOfHero();
    if (side == 0) return;
    // A positive scale looks left, so a hero on the right, side 1, needs a negative one.
    Object().SetScaleX(-side * size);
    Get<HorizontalMovement>().SetHorizontalMove(side);
}

// The wait includes the clip: 2 seconds are 1.4 of waiting and 0.6 of wind-up. It must be no
// shorter than windUpTime, or the first wait is negative. The clip's name is taken by value so
// that the routine owns it across its waits.
Routine Boss::WindUp(Seconds wait, std::string clip) {
    co_await Wait(wait - windUpTime);
    Figure().Restart(clip);
    co_await Wait(windUpTime);
}

void Boss::FireVolley(const TemplateWith<RigidBody>& bullet, Vec2 from, int shots, float speed) const {
    for (int later = shots - 1; later >= 0; --later) {
        // All shots leave at once. Three of them aim 4, 2 and 0 units below the hero. The aim is
        // measured from the boss and not from the muzzle, so volleys from two muzzles fly
        // parallel.
        const Vec2 aim = HeroPosition() - Position() - Vec2(0, volleyGap * later);
        Pool::Spawn(bullet, from, AngleOf(aim)).Get<RigidBody>().velocity = Direction(aim) * speed;
    }
}

void Boss::Launch(const TemplateWith<Projectile>& projectile, Vec2 from, Vec2 direction) {
    // Shots are drawn flying right. Those that go left are mirrored, so that they stay upright.
    const float side = direction.x < 0 ? -1 : 1;
    // For {-1, 1} the angle is that of {1, -1}, 45 degrees down, and the mirrored x scale turns
    // this into up and left. The direction of flight itself is stored unchanged.
    SceneObject& shot = Pool::Spawn(projectile, from, AngleOf(direction * side));
    shot.SetScaleX(shot.Scale().x * side);
    shot.Get<Projectile>().direction = direction;
}
