#pragma once

#include "kit/character/character.h"

class Rig;

// Shows what the hero is doing, dying included.
class CharacterDead : public CharacterAbility {
public:
    static inline bool& isDead = GameWide(false);

    static void Describe(Schema<CharacterDead>& schema);

    Ref<SceneObject> ChongChong;  // the propeller
    float valueScale = 1;         // the hero's own size

    // Back on its feet, for a revive.
    void SetTimeScale();
    void SwitchAnimation(int state);
    void Cheer();

    void OnCreate() override;
    void OnLateFrame() override;

private:
    void Show(std::string_view clip, float speed = 1);
    void Die();
    void ShowAttack();
    void ShowMovement();

    Ref<Rig> skeAnim;
    float timeScaleJump = 1, timeScaleDoulbleJump = 1, timeScaleDie = 1;
    Seconds delaySwitchPose = 0.3s;
    Task attack;
    int jumpsLeftShown = 0;
};
