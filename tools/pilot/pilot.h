#pragma once

#include <string>
#include <vector>

#include "support/game.h"

struct PilotOptions {
    Seconds limit = 300s;
    // Tops the health up whenever it runs low. Pits and crushers kill all the same.
    bool extraHealth = false;
    // Makes for the goal, and leaves the stars.
    bool straight = false;
};

struct Flight {
    bool won = false;
    Seconds time{};  // to the goal, the last box or the boss's fall
    int stars = 0;
    int coins = 0;
    float damage = 0;
    std::vector<Vec2> deaths;
    Vec2 end{};  // where the hero was last
};

// Plays the loaded level through its keys and buttons, until it is won, lost or the time is up. It never
// moves the hero by hand: it searches the hero's own moves on a copy, and searches anew when surprised.
Flight Fly(Game& game, const PilotOptions& options = {});

// A story level without a boss, on which the pilot is allowed extra health.
bool IsOrdinaryLevel();
