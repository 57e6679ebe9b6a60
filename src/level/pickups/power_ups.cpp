/*
 * Implements what the power-ups do to the hero and how their effects end. Magnet, flight and
 * shield keep their state in game-wide flags that other code can read, while slow motion is told
 * to the rest of the game by events.
 */
#include "level/pickups/power_ups.h"

#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/scene/schema.h"
#include "kit/effect.h"
#include "kit/level/level_manager.h"
#include "level/hero/character_item_collect.h"
#include "level/hero/character_jump_custom.h"
#include "world/combat/damage_on_touch.h"

void MargnetTrigger::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) MargnetItem::isHit = false;
}

void ItemPlayerFly::Pick(Character& picker) {
    // Remembers the propeller taken last, so that EndFlight can bring back this one and not
    // another.
    Instance = this;
    isHit = true;
    picker.Get<CharacterJumpCustom>().JumpRestrictions =
        JumpRules::JumpBehavior::CanJumpAnywhereAnyNumberOfTimes;
}

void ItemPlayerFly::EndFlight() {
    const Character& hero = LevelManager::Instance().Player();
    // It goes back to its place, or a hero who ends up behind the flight again could never get on.
    if (std::exchange(isHit, false) && Instance) Instance->Object().SetActive(true);
    hero.Get<CharacterItemCollect>().DelayChongChong();
    hero.Get<CharacterJumpCustom>().JumpRestrictions = JumpRules::JumpBehavior::CanJumpAnywhere;
}

void ItemPlayerFly::OfferAgainAt(Vec2 position) {
    // The flight ends first, as that gives the hero back the normal jump rule; then the propeller
    // is moved and offered.
    EndFlight();
    Object().SetPosition(position);
    Object().SetActive(true);
}

void ShieldItem::Describe(Schema<ShieldItem>& schema) {
    schema.Extends<PickableItem>().Needs<DamageOnTouch>();
}

void ShieldItem::Pick(Character& picker) {
    isCollectShield = true;
    picker.Get<CharacterItemCollect>().timeBatTu = Get<DamageOnTouch>().InvincibilityDuration;
}

void TimeModifier::Describe(Schema<TimeModifier>& schema) {
    schema.Needs<Collider, Drawable>()
        .Field("Effect", &TimeModifier::Effect)
        .Field("TimeSpeed", &TimeModifier::TimeSpeed)
        .Field("Duration", &TimeModifier::Duration);
}

void TimeModifier::OnTriggerEnter(Collider& other) {
    if (Character::PlayerOf(other)) Run(SlowDown());
}

Routine TimeModifier::SlowDown() {
    ShowEffect(Effect, Position());
    // Hides the item and stops further touches, but the object itself stays active until the
    // routine is done.
    Show(false);
    Raise(TimeScaleEvent{TimeSpeed});
    Raise(TimeSplashEvent{true});

    // The wait is shortened to match the slowed time: with the defaults, 0.5 seconds at half speed
    // last 1 second for the player.
    co_await Wait(Duration * TimeSpeed);
    Raise(TimeScaleReset{});
    Raise(TimeSplashEvent{false});
    // Drawable and collider are enabled again before the object goes inactive, so that it is whole
    // if it is activated later.
    Show(true);
    Object().SetActive(false);
}

void TimeModifier::Show(bool on) {
    Get<Drawable>().SetEnabled(on);
    Get<Collider>().SetEnabled(on);
}
