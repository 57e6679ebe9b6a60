#pragma once

#include <span>
#include <vector>

#include "pilot/distance_map.h"
#include "pilot/rehearsal.h"

struct Leg {
    Errand errand;
    const DistanceMap* distances;
};

// One frame of a route: what to press, and where that should leave the hero.
struct Beat {
    Keys keys;
    Vec2 position;
};

// Searches the hero's real moves for the next stretch of the way: until the first leg is done or much
// nearer, and the hero stands on firm ground from which the rest can be reached. Empty when none is found.
std::vector<Beat> FindRoute(const Course& course, const HeroRules& rules, const Double& start,
                            std::span<const Leg> legs, int effort);
