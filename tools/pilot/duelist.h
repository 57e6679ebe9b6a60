#pragma once

#include "engine/scene/ref.h"
#include "pilot/rehearsal.h"

class Boss;

// Fights bosses, where no route stays good for long. It tries a few dozen short manoeuvres on the hero's
// double, takes the one that keeps it unhurt and in a good place, and throws whenever a sword would hit.
class Duelist {
public:
    // From the first sight of a living boss until one of the two is dead.
    bool IsEngaged(Vec2 hero);
    void Forget();

    // For this frame.
    Keys Steer(const HeroRules& rules, const Double& hero);

private:
    Vec2 BestPlace(const Course& course, Vec2 hero) const;

    Ref<Boss> boss;
    std::vector<Keys> manoeuvre;
    std::size_t next = 0;
};
