#pragma once

#include <vector>

#include "engine/geometry.h"

// A route through points. Where it leads is a function of time alone, so it can be foreseen.
struct Path {
    struct Place {
        Vec2 offset{};      // from where the traveller started
        int nextPoint = 0;  // the index of the point it is heading for
        bool finished = false;
    };
    enum class Cycle { BackAndForth, Loop, Once };

    std::vector<Vec2> points;
    Cycle cycle = Cycle::BackAndForth;
    float speed = 3;
    float pause = 0;     // seconds of rest at each point
    bool eased = false;  // leaves and reaches each point gently; `speed` is then the mean

    Place At(float seconds) const;
};
