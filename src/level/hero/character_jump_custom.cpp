#include "level/hero/character_jump_custom.h"

#include "engine/scene/schema.h"
#include "kit/character/character_controller.h"
#include "kit/effect.h"
#include "kit/zones/button_activated.h"

namespace {

// Stepping down is softer than this, and raises no dust.
constexpr float hardLanding = 5;
// Down alone drops through a ledge too, since a mouse cannot press jump as well. A thumb that only brushes
// the button is gone sooner.
constexpr auto dropHoldTime = 0.25s;

}  // namespace

void CharacterJumpCustom::Describe(Schema<CharacterJumpCustom>& schema) {
    schema.Extends<CharacterAbility>()
        .Field("JumpHeight", &JumpRules::JumpHeight)
        .Field("NumberOfJumps", &JumpRules::NumberOfJumps)
        .Field("JumpRestrictions", &JumpRules::JumpRestrictions)
        .Field("JumpTimeWindow", &JumpRules::JumpTimeWindow)
        .Field("effectGround", &CharacterJumpCustom::effectGround)
        .Field("landingEffect", &CharacterJumpCustom::landingEffect)
        .Field("jumpSound", &CharacterJumpCustom::jumpSound)
        .Field("airJumpSound", &CharacterJumpCustom::airJumpSound)
        .Shown("NumberOfJumpsLeft", &CharacterJumpCustom::NumberOfJumpsLeft)
        .Handler("JumpDown", &CharacterJumpCustom::JumpDown);
}

void CharacterJumpCustom::HandleInput(const Controls& controls) {
    // A press lasts at least a frame, so a release in the same frame belongs to the jump before.
    if (controls.jumpReleased) JumpStop();
    if (controls.jumpPressed) JumpStart(controls.HoldsDown());

    const bool leansDown = controls.HoldsDown() && controller->motion.StandsStill() && CanAct();
    downHeld = leansDown ? downHeld + Seconds(Time::Delta()) : 0s;
    if (downHeld >= dropHoldTime) JumpDown();
}

void CharacterJumpCustom::JumpStart(bool holdingDown) {
    const auto* activation = Find<CharacterButtonActivation>();
    if (!CanAct() || (activation && activation->StandsInZone())) return;

    const JumpResult result =
        StartJump(state, controller->motion, *this, controller->parameters.gravity, holdingDown);
    if (result != JumpResult::First && result != JumpResult::InTheAir) return;
    character->movement = Character::Movement::Jumping;
    Audio::Play(result == JumpResult::First ? jumpSound : airJumpSound);
    if (result == JumpResult::InTheAir) ShowEffect(effectGround, Position());
}

void CharacterJumpCustom::JumpDown() { DropThroughFloor(controller->motion, *this); }

void CharacterJumpCustom::ProcessAbility() {
    if (!permitted) return;
    Motion& motion = controller->motion;
    if (motion.justLanded && fallSpeed > hardLanding) ShowEffect(landingEffect, Feet());
    fallSpeed = -motion.velocity.y;
    StepJump(state, motion, *this, controller->parameters.gravity, Time::Delta());
}

Vec2 CharacterJumpCustom::Feet() const { return controller->motion.Box().At({0.5f, 0}); }
