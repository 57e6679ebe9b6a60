/*
 * Turns a press of the jump button into a jump, a drop through the floor or a refusal. StartJump
 * handles the press, spends a jump and launches the motion; StepJump then runs the timers and
 * shortens the rise after the button is let go. Both refill the jumps through Land when the motion
 * is grounded.
 */
#include "level/hero/jump.h"

#include <cmath>

namespace {

constexpr float dropDepth = 0.1f;

bool MayJump(const JumpState& jump, const Motion& motion, const JumpRules& rules) {
    using enum JumpRules::JumpBehavior;
    // Walking off a ledge leaves jumping false, so a press 0.08 s later still passes with a window
    // of 0.1 s. After a jump this grace is gone until the next landing.
    if (!jump.jumping && jump.sinceGrounded <= rules.JumpTimeWindow) return true;

    const bool hasJumps = motion.IsGrounded() || jump.jumpsLeft > 0;
    switch (rules.JumpRestrictions) {
        case CanJumpOnGround:
        case CanJumpAnywhere: return hasJumps;
        case CanJumpOnGroundAndFromLadders:
            return motion.IsGrounded() || (hasJumps && jump.jumpsLeft < rules.NumberOfJumps);
        case CanJumpAnywhereAnyNumberOfTimes: return true;
        case CantJump: break;
    }
    return false;
}

void Land(JumpState& jump, const JumpRules& rules) {
    jump = {.jumpsLeft = rules.NumberOfJumps, .sinceGrounded = 0};
}

}  // namespace

JumpResult StartJump(JumpState& jump, Motion& motion, const JumpRules& rules, float gravity,
                     bool holdingDown) {
    if (motion.IsGrounded()) Land(jump, rules);
    if (!MayJump(jump, motion, rules) || motion.blockedAbove) return JumpResult::Refused;
    if (holdingDown && DropThroughFloor(motion, rules)) return JumpResult::Dropped;
    if (motion.onMovingGround) motion.ignoreMoving = rules.MovingPlatformsJumpCollisionOffDuration;

    // Compared before the count drops: with three jumps the first press sees 3 and is First, the
    // second sees 2 and is InTheAir.
    jump.doubleJumping = jump.jumpsLeft != rules.NumberOfJumps;
    jump.jumpsLeft -= 1;
    jump.jumping = jump.canCutShort = true;
    jump.released = false;
    jump.sinceJump = 0;
    motion.Launch(LaunchVelocity(rules.JumpHeight, gravity));
    return jump.doubleJumping ? JumpResult::InTheAir : JumpResult::First;
}

bool DropThroughFloor(Motion& motion, const JumpRules& rules) {
    if (!motion.onOneWay) return false;
    motion.position.y -= dropDepth;
    motion.ignoreOneWay = rules.OneWayPlatformsJumpCollisionOffDuration;
    motion.Launch(0);
    return true;
}

void StepJump(JumpState& jump, Motion& motion, const JumpRules& rules, float gravity, float seconds) {
    if (motion.IsGrounded()) return Land(jump, rules);

    const bool risingFast = motion.velocity.y > std::sqrt(std::abs(gravity));
    // An early release is not lost: released stays set, and the cut comes when the minimum air
    // time is over, if the rise is still fast. It happens at most once a jump.
    if (jump.canCutShort && jump.released && jump.sinceJump >= rules.JumpMinimumAirTime && risingFast) {
        jump.canCutShort = false;
        if (rules.JumpIsProportionalToThePressTime) {
            const float factor = rules.JumpReleaseForceFactor;
            // With a factor of 2 a speed of 8 becomes 4. A factor of 0 stops the rise and avoids
            // the division.
            motion.velocity.y -= factor == 0 ? motion.velocity.y : motion.velocity.y / factor;
        }
    }
    jump.sinceGrounded += seconds;
    jump.sinceJump += seconds;
}
