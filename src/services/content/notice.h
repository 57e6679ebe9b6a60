#pragma once

#include <string>

class Component;

// What the two download notices share.

// "12%" for 0.125: halves go to the even neighbour.
std::string Percentage(float share);

// Most requests end within a few frames, and their notice would only flash.
void FadeInIfItLasts(Component& notice);
