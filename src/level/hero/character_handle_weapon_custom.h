#pragma once

#include "engine/scene/template.h"
#include "kit/character/character.h"

class ProjectileWeapon;

// The hero's throwing arm. The throw button keeps the count of swords.
class CharacterHandleWeaponCustom : public CharacterAbility {
public:
    static void Describe(Schema<CharacterHandleWeaponCustom>& schema);

    // A throw has begun, and its pose has not ended.
    bool isShoot = false;

    bool CanShoot() const { return IsLive() && CanAct() && CurrentWeapon; }
    void ShootStart();
    // An empty template leaves the hand empty.
    void ChangeWeapon(const Template& weapon);

    void OnStart() override { ChangeWeapon(InitialWeapon); }
    void HandleInput(const Controls& controls) override;

private:
    Template InitialWeapon;
    Ref<SceneObject> WeaponAttachment;
    Ref<ProjectileWeapon> CurrentWeapon;
};
