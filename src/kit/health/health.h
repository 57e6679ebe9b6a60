#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Health;

struct DamageTakenEvent {
    const Health& health;
    SceneObject* instigator;
    float damage;
    float previousHealth;
};

// Whatever can be hurt and killed.
class Health : public Component {
public:
    static void Describe(Schema<Health>& schema);

    float initialHealth = 1;  // the current health starts as this; with 0 it takes hits for ever
    float maximumHealth = 1;
    float currentHealth = 1;
    bool invulnerable = false;

    Template damageEffect;
    Sound hitSound;
    bool flickerOnHit = true;
    Color flickerColor = Color::FromHex(0xff5a5a);

    Sound DamageSfxDead;
    Template deathEffect;
    bool collisionsOffOnDeath = true;
    bool vibrateOnDeath = false;
    Vec2 deathForce{};
    Seconds delayBeforeDestruction{};

    virtual bool IsInvulnerable() const { return invulnerable; }
    void Damage(float damage, SceneObject* instigator, Seconds flickerDuration,
                Seconds invincibilityDuration);
    // Up to the maximum.
    void Heal(float amount);
    // Makes it the initial, the maximum and the current health.
    void SetFullHealth(float health);
    virtual void Kill();
    // Alive again, with the maximum health.
    void Revive();

    void DamageDisabled();
    void DamageEnabled() { invulnerable = false; }

    void OnCreate() override { currentHealth = initialHealth; }
    void OnEnable() override;
    void OnStart() override { currentHealth = initialHealth; }

protected:
    // A hit has been subtracted; the health may be below 0 at this moment.
    virtual void OnHealthLost() {}
    virtual Vec2 PlaceOfHit(const SceneObject*) const { return Position(); }
    virtual void OnDepleted() { Kill(); }
    virtual void ShowDeath();

private:
    void Flicker(Seconds duration);
    void StopFlicker();
    void DestroyObject();

    Task flicker, invincibility;
    std::function<void()> restoreColor;
    bool removed = false;
};
