#pragma once

#include "engine/geometry.h"

class InputQueue;

// Hands what happened to the window to the game. Closing the window asks the device to quit.
void ForwardWindowEvents(InputQueue& input, glm::ivec2 windowSize);
