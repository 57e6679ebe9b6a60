#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"

class InputQueue;

// Hands what happened to the window to the game. Closing the window asks the device to quit.
void ForwardWindowEvents(InputQueue& input, glm::ivec2 windowSize);

// What the window would call the key of that name, in whatever letter case it is given.
std::optional<std::string> KeyNamed(const std::string& name);
