/*
 * Chooses the hero's animation clip late in each frame. Death comes first and stops the choice,
 * then a throw that is still in its pose, then movement. The throw flag is shared with
 * CharacterHandleWeaponCustom, which raises it, while the timer here lowers it.
 */
#include "level/hero/character_dead.h"

#include "arena/network/publish.h"
#include "engine/anim/rig.h"
#include "engine/scene/schema.h"
#include "kit/level/level_event.h"
#include "level/hero/character_handle_weapon_custom.h"
#include "level/hero/character_jump_custom.h"
#include "level/pickups/power_ups.h"

void CharacterDead::Describe(Schema<CharacterDead>& schema) {
    schema.Needs<CharacterJumpCustom, CharacterHandleWeaponCustom>()
        .Required("skeAnim", &CharacterDead::skeAnim)
        .Required("ChongChong", &CharacterDead::ChongChong)
        .Field("timeScaleJump", &CharacterDead::timeScaleJump)
        .Field("timeScaleDoulbleJump", &CharacterDead::timeScaleDoulbleJump)
        .Field("timeScaleDie", &CharacterDead::timeScaleDie)
        .Field("delaySwitchPose", &CharacterDead::delaySwitchPose);
}

void CharacterDead::OnCreate() {
    CharacterAbility::OnCreate();
    // The flag is game-wide, so a death would otherwise carry over to the next hero created.
    isDead = false;
    valueScale = Object().Scale().x;
    Listen<LevelEvent>([this](const LevelEvent& event) {
        if (event.type == LevelEventType::PlayerDeath) Die();
    });
}

void CharacterDead::OnLateFrame() {
    if (isDead) return ChongChong->SetActive(false);
    Arena::PublishPosition(Position().x);
    if (Get<CharacterHandleWeaponCustom>().isShoot) return ShowAttack();
    ShowMovement();
}

void CharacterDead::ShowAttack() {
    // A throw during the pose does not prolong it: with a delay of 0.3 s, throws at 0 s and 0.2 s
    // share one pose that ends at 0.3 s.
    if (attack.IsRunning()) return;
    skeAnim->speed = 1;
    skeAnim->Restart("Attack");
    attack = After(delaySwitchPose, [this] { Get<CharacterHandleWeaponCustom>().isShoot = false; });
}

void CharacterDead::ShowMovement() {
    if (character->movement == Character::Movement::Idle) return Show("Idle");
    if (character->movement == Character::Movement::Walking) return Show("Running");
    if (ItemPlayerFly::isHit) {
        ChongChong->SetActive(true);
        return Show("Flying");
    }

    const JumpState& jump = Get<CharacterJumpCustom>().state;
    // True when the count has fallen since it was last shown: 1 shown and 0 left restarts the
    // clip, while 0 shown and 1 left, after a landing, does not.
    const bool jumpedAgain = std::exchange(jumpsLeftShown, jump.jumpsLeft) > jump.jumpsLeft;
    if (jumpedAgain) skeAnim->Restart("Jumping");
    Show("Jumping", jump.doubleJumping ? timeScaleDoulbleJump : timeScaleJump);
}

void CharacterDead::Show(std::string_view clip, float speed) {
    skeAnim->speed = speed;
    skeAnim->Play(clip);
}

void CharacterDead::Die() {
    isDead = true;
    Show("Die", timeScaleDie);
}

void CharacterDead::Cheer() {
    ChongChong->SetActive(false);
    Show("Cheer");
}

// Brings the clip speed back to 1 after Die. It leaves isDead alone, and OnLateFrame picks no clip
// until that is cleared.
void CharacterDead::SetTimeScale() { Show("Idle"); }

void CharacterDead::SwitchAnimation(int state) { Show(state == 1 ? "Flying" : "Idle"); }
