#pragma once

#include <string>
#include <vector>

#include "support/game.h"

std::vector<std::string> StoryLevels();

// Carries a hero whom nothing hurts all along a level, so that everything is seen and wakes in its turn.
class Tour {
public:
    Tour(Game game, const std::string& level, int framesAtEachStop = 10);

    // Runs one frame, unless the tour is over.
    bool GoOn();

private:
    Game game;
    std::vector<Vec2> stops;
    int framesAtEachStop;
    int frame = 0;
};
