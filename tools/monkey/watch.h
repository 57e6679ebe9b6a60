#pragma once

#include "support/game.h"

// What must hold whatever the player does. Each throws a std::runtime_error that says what does not.

// At any moment: no error in the log, no debt, and the hero somewhere.
void ExpectSoundState(const Game& game);

// Whether nothing is under way or waiting for the player: no pop-up, ad or loading screen.
bool IsScreenClear(const Game& game);
// On a screen that has been clear for some seconds: time runs, the hero lives and the map can be dragged.
void ExpectNothingStuck(const Game& game);
