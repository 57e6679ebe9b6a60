#pragma once

#include <map>
#include <set>

#include "engine/geometry.h"

class InputQueue;

enum class PadButton { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right };

// Game pads press the keys that their buttons and left stick stand for, so that a pad presses the same
// on-screen controls as the keyboard and the same rules apply. Pads are known by a number that stays theirs
// while they are plugged in.
class Gamepads {
public:
    explicit Gamepads(InputQueue& input) : input(input) {}

    void Press(int pad, PadButton button, bool down);
    // The left stick's tilt, from -1 to 1 on each axis, y down.
    void Tilt(int pad, Vec2 tilt);
    // Lets go of whatever the pad held.
    void Unplug(int pad);

private:
    void Hold(int pad, int padInput, bool down);

    InputQueue& input;
    std::map<int, std::set<int>> held;  // the inputs of each pad
};
