#pragma once

#include <vector>

#include "kit/character/motion.h"
#include "level/hero/jump.h"
#include "pilot/course.h"

// The keys that are down in one frame.
struct Keys {
    int direction = 0;
    bool jump = false;
    bool down = false;
    bool shoot = false;
};

// What does not change while the hero moves.
struct HeroRules {
    float speed = 0;
    MotionParameters parameters;
    JumpRules jump;
};

constexpr float reloadSeconds = 0.35f;

// A stand-in for the hero, which is moved by the same functions as the real one.
struct Double {
    Motion motion;
    JumpState jump;
    float seconds = 0;        // since the course was surveyed
    float springSeconds = 0;  // for which a spring has raised its top speed
    float reloadSeconds = 0;
    float springTouched = -1;  // a spring throws from the second frame of a touch on
    float facing = 1;
    bool flying = false;
    bool jumpHeld = false;

    int framesInHarm = 0;
    bool dead = false;
    bool left = false;  // through the exit
};

// Plays keys on a double, in a course as it is foreseen.
class Rehearsal {
public:
    Rehearsal(const Course& course, const HeroRules& rules);

    // Narrows the course down to what the double can meet in that many frames. Call it before `Step`.
    void LookAround(const Double& hero, int frames);
    void Step(Double& hero, const Keys& keys);

    bool SeesMovement() const { return seesMovement; }
    const Solid* FloorOf(const Double& hero) const;

private:
    void Press(Double& hero, const Keys& keys) const;
    void Enter(Double& hero, const Zone& zone) const;

    const Course& course;
    HeroRules rules;
    std::vector<Rect> solidRanges, zoneRanges;

    std::vector<const Solid*> solids;
    std::vector<const Zone*> zones;
    std::vector<Obstacle> obstacles;
    bool seesMovement = false;
};
