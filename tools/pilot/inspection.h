#pragma once

#include <string>
#include <vector>

#include "support/game.h"

struct Fault {
    std::string what;
    Vec2 where;
};

// In a level that has just been loaded.
std::vector<Fault> FindThingsInTerrain();
// Floors that the hero can get to from where he is, and not on to the goal from. Opens the hidden rooms.
std::vector<Fault> FindDeadEnds(Game& game);
// Stands the hero at each checkpoint in turn, as a revive would. The level must be loaded anew afterwards.
std::vector<Fault> FindUnsafeCheckpoints(Game& game);
