#pragma once

#include <limits>

#include "kit/character/motion.h"

// The rules of the hero's jump. Like `Motion` they need no scene, so a jump can be tried out on a copy.

struct JumpRules {
    enum class JumpBehavior {
        CanJumpOnGround,
        CanJumpOnGroundAndFromLadders,
        CanJumpAnywhere,
        CantJump,
        CanJumpAnywhereAnyNumberOfTimes,
    };

    float JumpHeight = 3.025f;
    int NumberOfJumps = 3;
    JumpBehavior JumpRestrictions = JumpBehavior::CanJumpAnywhere;
    float JumpTimeWindow = 0.1f;  // seconds past a ledge in which a jump still counts as from the ground
    bool JumpIsProportionalToThePressTime = true;
    float JumpMinimumAirTime = 0.1f;
    float JumpReleaseForceFactor = 2;
    float OneWayPlatformsJumpCollisionOffDuration = 0.3f;
    float MovingPlatformsJumpCollisionOffDuration = 0.05f;
};

struct JumpState {
    static constexpr float never = std::numeric_limits<float>::infinity();

    int jumpsLeft = 0;
    bool jumping = false;        // it left the ground by a jump
    bool doubleJumping = false;  // and has jumped again since
    float sinceGrounded = never;
    float sinceJump = 0;
    bool canCutShort = false;
    bool released = false;
};

enum class JumpResult { Refused, Dropped, First, InTheAir };

// The jump button went down.
JumpResult StartJump(JumpState& jump, Motion& motion, const JumpRules& rules, float gravity,
                     bool holdingDown);
// False when the floor is not a one-way platform.
bool DropThroughFloor(Motion& motion, const JumpRules& rules);
// Once a frame, after the button has been dealt with and before the motion's step.
void StepJump(JumpState& jump, Motion& motion, const JumpRules& rules, float gravity, float seconds);
