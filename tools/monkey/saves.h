#pragma once

#include "monkey/dice.h"
#include "support/game.h"

// A save to start from: a beginner's, a pauper's, one with everything, one with nonsense in it, and so on.
struct SampleSave {
    static SampleSave Roll(Dice& dice);

    std::string kind;
    StoredValues values;
};
