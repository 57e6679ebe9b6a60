/*
 * Turns a press of the throw button into a shot from the held weapon, and swaps that weapon for
 * another. isShoot is raised here and lowered by CharacterDead when the pose ends.
 */
#include "level/hero/character_handle_weapon_custom.h"

#include "engine/scene/schema.h"
#include "kit/weapons/projectile_weapon.h"

void CharacterHandleWeaponCustom::Describe(Schema<CharacterHandleWeaponCustom>& schema) {
    schema.Extends<CharacterAbility>()
        .Field("InitialWeapon", &CharacterHandleWeaponCustom::InitialWeapon)
        .Field("WeaponAttachment", &CharacterHandleWeaponCustom::WeaponAttachment);
}

void CharacterHandleWeaponCustom::HandleInput(const Controls& controls) {
    if (controls.shootPressed) ShootStart();
}

void CharacterHandleWeaponCustom::ShootStart() {
    if (!CanShoot()) return;
    isShoot = true;
    CurrentWeapon->Fire(character->Facing());
}

void CharacterHandleWeaponCustom::ChangeWeapon(const Template& weapon) {
    // The reference is emptied along with the destroy, so after an empty template CanShoot turns
    // false.
    if (CurrentWeapon) std::exchange(CurrentWeapon, nullptr)->Object().Destroy();
    if (weapon)
        CurrentWeapon =
            Spawn(weapon, WeaponAttachment ? *WeaponAttachment : Object()).Get<ProjectileWeapon>();
}
