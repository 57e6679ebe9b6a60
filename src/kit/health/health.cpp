/*
 * Keeps an object's health from hit to death and back. Damage subtracts, tells listeners, shows
 * the hit and, at 0, calls OnDepleted, which leads to Kill unless a subclass changes it. Kill ends
 * in the pool for all but the player, and OnEnable revives the object at its next use. The
 * invulnerable flag is shared by the setting, the time after a hit and death, so the timer must be
 * stopped wherever one of the others takes over.
 */
#include "kit/health/health.h"

#include "engine/anim/rig.h"
#include "engine/device/device.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/schema.h"
#include "kit/character/character.h"
#include "kit/character/character_controller.h"
#include "kit/effect.h"
#include "kit/health/image_flicker_custom.h"

namespace {

constexpr auto flickerSpeed = 0.05s;

}  // namespace

void Health::Describe(Schema<Health>& schema) {
    // Goes through the setter, so one value fills the initial, maximum and current health.
    schema.Field("health", &Health::SetFullHealth)
        .Shown("currentHealth", &Health::currentHealth)
        .Shown("maximumHealth", &Health::maximumHealth)
        .Field("invulnerable", &Health::invulnerable)
        .Field("damageEffect", &Health::damageEffect)
        .Field("hitSound", &Health::hitSound)
        .Field("flickerOnHit", &Health::flickerOnHit)
        .Field("flickerColor", &Health::flickerColor)
        .Field("DamageSfxDead", &Health::DamageSfxDead)
        .Field("deathEffect", &Health::deathEffect)
        .Field("collisionsOffOnDeath", &Health::collisionsOffOnDeath)
        .Field("vibrateOnDeath", &Health::vibrateOnDeath)
        .Field("deathForce", &Health::deathForce)
        .Field("delayBeforeDestruction", &Health::delayBeforeDestruction);
}

void Health::OnEnable() {
    StopFlicker();
    // A pooled object comes back to life with its next use.
    if (std::exchange(removed, false)) Revive();
}

void Health::Damage(float damage, SceneObject* instigator, Seconds flickerDuration,
                    Seconds invincibilityDuration) {
    if (IsInvulnerable() || (currentHealth <= 0 && initialHealth != 0)) return;

    // The health stays unclamped until after the event. With 1 left, a hit of 3 lets listeners see
    // -2 and a previous health of 1, and then it becomes 0.
    const float previousHealth = std::exchange(currentHealth, currentHealth - damage);
    OnHealthLost();
    // A hit that grants invincibility does not play the hit sound here.
    if (invincibilityDuration > 0s) {
        DamageDisabled();
        invincibility = After(invincibilityDuration, &Health::DamageEnabled);
    } else {
        Audio::Play(hitSound);
    }
    Raise(DamageTakenEvent{*this, instigator, damage, previousHealth});
    if (damage > 0) ShowEffect(damageEffect, PlaceOfHit(instigator));
    if (damage > 0 && flickerOnHit) Flicker(flickerDuration);

    currentHealth = std::max(currentHealth, 0.f);
    if (currentHealth > 0) return;
    Audio::Play(DamageSfxDead);
    OnDepleted();
}

void Health::Heal(float amount) { currentHealth = std::min(currentHealth + amount, maximumHealth); }

void Health::SetFullHealth(float health) { initialHealth = maximumHealth = currentHealth = health; }

// Every sword counts on a monster, however soon after the last.
void Health::DamageDisabled() { invulnerable |= Object().tag != "Enemies"; }

void Health::Kill() {
    if (vibrateOnDeath) Device::Vibrate();
    // Stopped first, or a timer left from the last hit would make the dead object vulnerable
    // again.
    invincibility.Stop();
    DamageDisabled();
    currentHealth = 0;
    ShowDeath();

    if (auto* controller = Find<CharacterController>()) {
        if (collisionsOffOnDeath) {
            controller->collisionsOn = false;
            Get<BoxCollider>().SetEnabled(false);
        }
        controller->ResetParameters();
        if (deathForce != Vec2{}) {
            controller->gravityOn = true;
            controller->SetForce(deathForce);
        }
    }

    if (auto* character = Find<Character>()) {
        character->condition = Character::Condition::Dead;
        character->ResetAbilities();
        // The player's object stays in the scene, so its return to life is up to whoever calls
        // Revive.
        if (character->isPlayer) return;
    }
    if (delayBeforeDestruction > 0s) {
        After(delayBeforeDestruction, &Health::DestroyObject);
    } else {
        DestroyObject();
    }
}

void Health::ShowDeath() { ShowEffect(deathEffect, Position()); }

void Health::DestroyObject() {
    // Tells OnEnable that this was a death. An object that is merely switched off and on keeps its
    // health.
    removed = true;
    Pool::Despawn(Object());
}

void Health::Revive() {
    invincibility.Stop();
    StopFlicker();
    DamageEnabled();
    currentHealth = maximumHealth;
}

void Health::Flicker(Seconds duration) {
    // Puts the true colour back before it is read below. Otherwise a second hit during a flicker
    // could save the flicker colour as the one to restore.
    StopFlicker();
    if (auto* rig = Object().FindInChildren<Rig>()) {
        restoreColor = Guard([rig, color = rig->color] { rig->color = color; });
        flicker =
            Run(ImageFlickerCustom::FlickerSkeleton(rig, rig->color, flickerColor, flickerSpeed, duration));
    } else if (auto* sprite = Object().FindInChildren<SpriteRenderer>()) {
        restoreColor = Guard([sprite, color = sprite->color] { sprite->color = color; });
        flicker =
            Run(ImageFlickerCustom::Flicker(sprite, sprite->color, flickerColor, flickerSpeed, duration));
    }
}

void Health::StopFlicker() {
    flicker.Stop();
    // Emptied as it is called, so the colour is restored once and a later call cannot overwrite a
    // newer one.
    if (restoreColor) std::exchange(restoreColor, {})();
}
