#pragma once

#include <iosfwd>

class Game;

// Carries out one command a line, each a JSON array, and answers each with one line, until "quit" or the end
// of the input. A bad command is an error in its answer.
void Drive(Game& game, std::istream& commands, std::ostream& answers);
