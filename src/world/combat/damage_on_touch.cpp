/*
 * Turns trigger contacts into damage and knockback. Entering and staying both lead to Colliding,
 * which filters the other object and finds its health; the hit is dealt first, then this object
 * pays its own cost. The velocity measured each frame from the change of position decides which
 * way the pushes go.
 */
#include "world/combat/damage_on_touch.h"

#include <algorithm>

#include "core/data/connect_data.h"
#include "engine/scene/schema.h"
#include "kit/character/character_controller.h"
#include "kit/health/health.h"
#include "level/hero/character_item_collect.h"

namespace {

void Knock(CharacterController& controller, DamageOnTouch::KnockbackStyles style, Vec2 force) {
    if (style == DamageOnTouch::KnockbackStyles::SetForce) controller.SetForce(force);
    if (style == DamageOnTouch::KnockbackStyles::AddForce) controller.AddForce(force);
}

}  // namespace

void Read(const Data& data, DamageOnTouch::KnockbackStyles& style) {
    // The names must keep the order of the enum, because the choice is cast straight to it.
    style = DamageOnTouch::KnockbackStyles(ReadChoice(data, {"NoKnockback", "SetForce", "AddForce"}));
}

void DamageOnTouch::Describe(Schema<DamageOnTouch>& schema) {
    schema.Field("TargetLayerMask", &DamageOnTouch::TargetLayerMask)
        .Field("DamageCaused", &DamageOnTouch::DamageCaused)
        .Field("DamageCausedKnockbackType", &DamageOnTouch::DamageCausedKnockbackType)
        .Field("DamageCausedKnockbackForce", &DamageOnTouch::DamageCausedKnockbackForce)
        .Field("InvincibilityDuration", &DamageOnTouch::InvincibilityDuration)
        .Field("DamageTakenEveryTime", &DamageOnTouch::DamageTakenEveryTime)
        .Field("DamageTakenDamageable", &DamageOnTouch::DamageTakenDamageable)
        .Field("DamageTakenNonDamageable", &DamageOnTouch::DamageTakenNonDamageable)
        .Field("DamageTakenKnockbackType", &DamageOnTouch::DamageTakenKnockbackType)
        .Field("DamageTakenKnockbackForce", &DamageOnTouch::DamageTakenKnockbackForce)
        .Field("DamageTakenInvincibilityDuration", &DamageOnTouch::DamageTakenInvincibilityDuration);
}

void DamageOnTouch::OnEnable() {
    // Without this, an object enabled again elsewhere would count the jump as speed.
    lastPosition = Position();
    velocity = {};
}

void DamageOnTouch::ComputeVelocity() {
    // A frame of no length would divide by zero, so the last velocity is kept. A move of 0.5 in
    // 0.02 s gives 25.
    if (Time::Delta() > 0) velocity = (Position() - std::exchange(lastPosition, Position())) / Time::Delta();
}

void DamageOnTouch::Colliding(Collider& other) {
    if (!TargetLayerMask.Has(other.Object().layer) || std::ranges::count(ignored, Ref(other.Object())) > 0)
        return;
    auto* health = other.Find<Health>();
    // Something without health, such as a wall, costs the sum: 1 for every hit and 2 for the
    // non-damageable make 3. A target whose health has run out costs nothing.
    if (!health) return SelfDamage(DamageTakenEveryTime + DamageTakenNonDamageable, nullptr);
    if (health->currentHealth > 0) OnCollideWithDamageable(*health);
}

void DamageOnTouch::OnCollideWithDamageable(Health& health) {
    auto* touched = health.Find<CharacterController>();
    // The push comes before the damage, since that call brings invincibility time, which this test
    // would then see.
    if (touched && DamageCausedKnockbackForce != Vec2{} && !health.IsInvulnerable()) {
        // Just the sideways part is turned; the upward part stays as set.
        Knock(*touched, DamageCausedKnockbackType, DamageCausedKnockbackForce * Vec2{Rebound(touched).x, 1});
    }
    health.Damage(DamageCaused, &Object(), InvincibilityDuration, InvincibilityDuration);

    if (auto* hero = health.Object().tag == "Enemies" ? CharacterItemCollect::Existing() : nullptr) {
        hero->HandleHero8MaxLevel10(UtilsLocal::Cn->MyItem.HeroSelect);
    }
    SelfDamage(DamageTakenEveryTime + DamageTakenDamageable, touched);
}

void DamageOnTouch::SelfDamage(int amount, const CharacterController* touched) {
    if (auto* health = amount > 0 ? Find<Health>() : nullptr) {
        health->Damage(float(amount), &Object(), 0s, DamageTakenInvincibilityDuration);
    }
    // The push does not depend on the cost: with an amount of 0 no health is lost, yet the
    // knockback style still applies.
    if (auto* controller = Find<CharacterController>()) {
        Knock(*controller, DamageTakenKnockbackType, DamageTakenKnockbackForce * Rebound(touched));
    }
}

Vec2 DamageOnTouch::Rebound(const CharacterController* touched) const {
    // A hero running right at 5 into a still monster gives 5, so x is -1 and a force of {10, 2}
    // becomes {-10, 2}. No relative motion also counts as -1.
    const Vec2 approach = (touched ? touched->Speed() : Vec2{}) - velocity;
    return {approach.x >= 0 ? -1 : 1, approach.y >= 0 ? -1 : 1};
}
