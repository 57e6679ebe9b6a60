#pragma once

#include <string>

// "Level : 12", for the dialogs of the level being played. Empty where levels have no number.
std::string LevelLabel();
