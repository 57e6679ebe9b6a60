#pragma once

#include <map>
#include <set>

#include "engine/geometry.h"

class InputQueue;

enum class PadButton { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right };
enum class PadSide { Left, Right };

// Game pads press the keys that their buttons, sticks and triggers stand for, so that a pad presses the same
// on-screen controls as the keyboard and the same rules apply. Pads are known by a number that stays theirs
// while they are plugged in.
class Gamepads {
public:
    explicit Gamepads(InputQueue& input) : input(input) {}

    void Press(int pad, PadButton button, bool down);
    // A stick's tilt, from -1 to 1 on each axis, y down.
    void Tilt(int pad, Vec2 tilt, PadSide stick = PadSide::Left);
    // How far a trigger is pulled, from 0 to 1.
    void Pull(int pad, PadSide trigger, float amount);
    // Lets go of whatever the pad held.
    void Unplug(int pad);

private:
    void Hold(int pad, int padInput, bool down);
    void Lean(int pad, int padInput, float amount);

    InputQueue& input;
    std::map<int, std::set<int>> held;  // the inputs of each pad
};
