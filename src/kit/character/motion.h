#pragma once

#include <span>

#include "engine/geometry.h"

// How a character moves through a level, as plain values and one function. It needs no scene, so a copy of a
// character's motion can be run ahead to see where a move would lead.

// A box that stops characters.
struct Obstacle {
    Rect box;             // where it is at the end of the step
    Vec2 shift{};         // how far it moved during the step
    bool oneWay = false;  // solid from above only
    int id = 0;           // tells it from the others from step to step; never 0
};

struct MotionParameters {
    float gravity = -40;
    Vec2 maxVelocity{100, 20};
};

struct Motion {
    Vec2 position{};  // the centre of the box
    Vec2 size{};
    Vec2 velocity{};  // relative to the ground that carries it

    int ground = 0;  // the obstacle it stands on; 0 in the air
    bool onOneWay = false;
    bool onMovingGround = false;
    bool justLanded = false;
    bool blockedLeft = false;
    bool blockedRight = false;
    bool blockedAbove = false;

    // Seconds for which these kinds of floor let it through.
    float ignoreOneWay = 0;
    float ignoreMoving = 0;

    bool IsGrounded() const { return ground != 0; }
    bool StandsStill() const { return IsGrounded() && velocity.x == 0; }
    Rect Box() const { return Rect::Around(position, size); }
    // Lets go of the ground, with that upward velocity.
    void Launch(float upward);
    // Every obstacle that matters to the next step lies in here.
    Rect Reach(float seconds) const;
};

void StepMotion(Motion& motion, const MotionParameters& parameters, std::span<const Obstacle> obstacles,
                float seconds);

// The horizontal velocity one step later, on its way to the wanted one.
float Stride(float velocity, float wanted, bool grounded, float seconds);

// The upward velocity that carries a character this high.
float LaunchVelocity(float height, float gravity);
