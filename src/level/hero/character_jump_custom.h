#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/template.h"
#include "kit/character/character.h"
#include "level/hero/jump.h"

// The hero's jump: the button, the rules of jump.h, and the dust and sounds that go with them.
class CharacterJumpCustom : public CharacterAbility, public JumpRules {
public:
    static void Describe(Schema<CharacterJumpCustom>& schema);

    JumpState state;

    int NumberOfJumpsLeft() const { return state.jumpsLeft; }
    void SetNumberOfJumpsLeft(int count) { state.jumpsLeft = count; }
    void ResetNumberOfJumps() { state.jumpsLeft = NumberOfJumps; }
    void JumpStart(bool holdingDown);
    void JumpStop() { state.released = true; }
    void JumpDown();

    void OnStart() override { ResetNumberOfJumps(); }
    void HandleInput(const Controls& controls) override;
    void ProcessAbility() override;
    void Reset() override { ResetNumberOfJumps(); }

private:
    Vec2 Feet() const;

    Template effectGround;  // under a jump in the air
    Template landingEffect;
    Sound jumpSound, airJumpSound;
    float fallSpeed = 0;
    Seconds downHeld{};
};
