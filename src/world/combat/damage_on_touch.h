#pragma once

#include "engine/scene/component.h"

class CharacterController;
class Data;
class Health;

// Hurts and pushes what it touches, and may pay for that with its own health: monsters, shots and swords.
class DamageOnTouch : public Component {
public:
    enum class KnockbackStyles { NoKnockback, SetForce, AddForce };

    static void Describe(Schema<DamageOnTouch>& schema);

    LayerMask TargetLayerMask;
    float DamageCaused = 10;
    KnockbackStyles DamageCausedKnockbackType = KnockbackStyles::SetForce;
    Vec2 DamageCausedKnockbackForce{10, 2};
    Seconds InvincibilityDuration = 0.5s;

    // What it takes itself: at every hit, and more by whether the other has health.
    int DamageTakenEveryTime = 0;
    int DamageTakenDamageable = 0;
    int DamageTakenNonDamageable = 0;
    KnockbackStyles DamageTakenKnockbackType = KnockbackStyles::NoKnockback;
    Vec2 DamageTakenKnockbackForce{};
    Seconds DamageTakenInvincibilityDuration = 0.5s;

    void IgnoreObject(SceneObject& other) { ignored.emplace_back(other); }
    void StopIgnoringObject(SceneObject& other) { std::erase(ignored, &other); }
    void ClearIgnoreList() { ignored.clear(); }

    void OnEnable() override;
    void OnFrame() override { ComputeVelocity(); }
    void OnTriggerEnter(Collider& other) override { Colliding(other); }
    void OnTriggerStay(Collider& other) override { Colliding(other); }

private:
    void ComputeVelocity();
    void Colliding(Collider& other);
    void OnCollideWithDamageable(Health& health);
    void SelfDamage(int amount, const CharacterController* touched);
    // On each axis -1 or 1: against the way that the touched one moves, as seen from this object.
    Vec2 Rebound(const CharacterController* touched) const;

    std::vector<Ref<SceneObject>> ignored;
    Vec2 lastPosition{}, velocity{};
};

void Read(const Data& data, DamageOnTouch::KnockbackStyles& style);
