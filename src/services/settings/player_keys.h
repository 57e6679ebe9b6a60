#pragma once

#include <string_view>

// Whether the key holds the player's progress or choices, which no document from outside may overwrite.
bool IsPlayersOwnKey(std::string_view key);
