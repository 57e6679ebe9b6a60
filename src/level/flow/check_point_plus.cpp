/*
 * Handles a checkpoint's touch, its placing on the floor and its revive effects, and the tutorial
 * spot that teaches planting. Footing finds lasting ground, and a checkpoint that settles moves
 * there on start. The first touch by the player turns the collider off and takes over the flag of
 * ButtonCreateCheckpoint, which decides through isNormal whether OfferRevive charges for the
 * revive. GameManagerCustom calls EnableEffectRevive once the hero has respawned.
 */
#include "level/flow/check_point_plus.h"

#include "engine/anim/rig.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "kit/effect.h"
#include "kit/health/health.h"
#include "kit/layers.h"
#include "kit/level/level_manager.h"
#include "kit/paths/path_movement.h"
#include "level/hud/button_create_checkpoint.h"
#include "level/hud/manager_ingame.h"
#include "world/combat/damage_on_touch.h"
#include "world/platforms/platforms.h"
#include "world/traps/falling_things.h"

namespace {

constexpr Vec2 reviveEffectOffset{-0.5f, -1.7f};
constexpr auto shieldTime = 1.5s;
constexpr float longestDrop = 3;
constexpr float plantedAhead = 0.8f;

// Not what moves, sinks, blinks away or hurts.
bool IsLasting(const Collider& ground) {
    // Parents are searched too, since the collider may sit on a child of the thing that moves or
    // hurts.
    const SceneObject& thing = ground.Object();
    return !thing.FindInParents<RigidBody>() && !thing.FindInParents<PathMovement>() &&
           !thing.FindInParents<PlatformBlink>() && !thing.FindInParents<BoxFalling>() &&
           !thing.FindInParents<DamageOnTouch>();
}

}  // namespace

std::optional<Vec2> CheckPointPlus::Footing(Vec2 place) {
    // Tries the place itself first, then a point 0.8 to its left.
    for (const Vec2 from : {place, place - Vec2{plantedAhead, 0}}) {
        const auto floor = Physics::Raycast(from, {0, -1}, longestDrop, Layers::ground | Layers::oneWay);
        // A hit at distance 0 means that the ray began on or in the ground, so it gives no
        // footing.
        if (floor && floor->distance > 0 && IsLasting(*floor->collider)) return floor->point;
    }
    return std::nullopt;
}

void CheckPointPlus::Describe(Schema<CheckPointPlus>& schema) {
    schema.Needs<CheckPoint>()
        .Field("effectHit", &CheckPointPlus::effectHit)
        .Field("effectRevive", &CheckPointPlus::effectRevive)
        .Field("checkpointFX", &CheckPointPlus::checkpointFX)
        .Field("shield", &CheckPointPlus::shield)
        .Field("settles", &CheckPointPlus::settles)
        .Shown("isNormal", &CheckPointPlus::isNormal)
        .Handler("HandlePopup", &CheckPointPlus::HandlePopup);
}

void CheckPointPlus::OnStart() {
    if (shield) shield->SetActive(false);
    if (settles) Settle();
}

// Beside the hero may be a wall or a pit; then the hero's own footing will do.
void CheckPointPlus::Settle() {
    if (const auto footing = Footing(Position())) Object().SetPosition(*footing);
}

void CheckPointPlus::OnTriggerEnter(Collider& other) {
    if (!Character::PlayerOf(other)) return;
    Audio::Play(checkpointFX);
    // A checkpoint is touched once; its sound and effect do not repeat.
    Get<Collider>().SetEnabled(false);
    ShowEffect(effectHit, Position());
    if (auto* flag = Find<Rig>()) flag->Play("Raise");
    // Reading the flag also clears it, so one planting marks one checkpoint.
    if (std::exchange(ButtonCreateCheckpoint::isChecked, false)) isNormal = false;
}

void CheckPointPlus::EnableEffectRevive() {
    ShowEffect(effectRevive, Position() + reviveEffectOffset);
    if (!shield) return;
    shield->SetActive(true);
    // A hit of 0 takes no health; it is given the same 1.5 s for which the shield is visible.
    LevelManager::Instance().Player().Get<Health>().Damage(0, &Object(), 0s, shieldTime);
    After(shieldTime, [this] { shield->SetActive(false); });
}

void CheckPointPlus::HandlePopup() { ManagerIngame::Instance().ResetControl(); }

void TutorialCheckpoint::Describe(Schema<TutorialCheckpoint>& schema) {
    schema.Field("listTuts", &TutorialCheckpoint::listTuts);
}

void TutorialCheckpoint::OnTriggerEnter(Collider& other) {
    if (!Character::PlayerOf(other)) return;
    // Together these tell UpdateCheckpointButton that the lesson was reached and is still going
    // on, during which it leaves the button alone.
    isLevelTuts = isHit = true;
    ShowTuts(int(listTuts.size()), true);
    Get<Collider>().SetEnabled(false);
}

void TutorialCheckpoint::ShowTuts(int count, bool state) {
    // A count beyond the list is cut to its length, and empty entries are skipped.
    for (int index = 0; index < count && index < std::ssize(listTuts); ++index) {
        if (listTuts[index]) listTuts[index]->SetActive(state);
    }
}
