#include "engine/input/gamepad.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/input/input_queue.h"

namespace {

// A pad's inputs are its buttons, then the directions of its sticks that act, then its triggers.
constexpr int buttonCount = int(PadButton::Right) + 1;
enum AnalogInput {
    StickLeft = buttonCount,
    StickRight,
    StickDown,
    AimLeft,
    AimRight,
    TriggerLeft,
    TriggerRight,
    inputCount
};

// Where the keyboard has two keys for one control, the pad presses both: A starts a level from its dialog as
// Return does, and jumps as Space does.
const std::array<std::vector<std::string_view>, inputCount> keysOf{{
    {"Space", "Return"},  // A
    {"X", "B"},           // B throws, and goes back where the B key does
    {"X"},                // X
    {"C"},                // Y plants a checkpoint
    {"Escape"},           // Back
    {"P"},                // Start
    {"Q"},                // left shoulder: the arena item
    {"E"},                // right shoulder: read a sign, or the level's story again
    {"Up"},
    {"Down"},
    {"Left"},
    {"Right"},
    {"Left"},  // the left stick runs and drops
    {"Right"},
    {"Down"},
    {"V"},  // the right stick: a video to come back
    {"K"},  // or a boss skipped
    {"R"},  // the left trigger replays
    {"M"},  // and the right one leaves for the map
}};

// A tilt or a pull counts from here, and stops counting only well back towards the middle, so that a stick or
// a trigger held near the edge does not flicker.
constexpr float pressTilt = 0.5f;
constexpr float releaseTilt = 0.3f;

}  // namespace

void Gamepads::Press(int pad, PadButton button, bool down) { Hold(pad, int(button), down); }

void Gamepads::Tilt(int pad, Vec2 tilt, PadSide stick) {
    if (stick == PadSide::Left) {
        Lean(pad, StickLeft, -tilt.x);
        Lean(pad, StickRight, tilt.x);
        Lean(pad, StickDown, tilt.y);
    } else {
        Lean(pad, AimLeft, -tilt.x);
        Lean(pad, AimRight, tilt.x);
    }
}

void Gamepads::Pull(int pad, PadSide trigger, float amount) {
    Lean(pad, trigger == PadSide::Left ? TriggerLeft : TriggerRight, amount);
}

void Gamepads::Lean(int pad, int padInput, float amount) {
    Hold(pad, padInput, amount > (held[pad].contains(padInput) ? releaseTilt : pressTilt));
}

void Gamepads::Unplug(int pad) {
    const auto found = held.find(pad);
    if (found == held.end()) return;
    for (const int padInput : std::set(found->second)) Hold(pad, padInput, false);
    held.erase(found);
}

void Gamepads::Hold(int pad, int padInput, bool down) {
    std::set<int>& padHeld = held[pad];
    if (padHeld.contains(padInput) == down) return;
    if (down)
        padHeld.insert(padInput);
    else
        padHeld.erase(padInput);
    // The keyboard is holder 0.
    const int holder = 1 + pad * inputCount + padInput;
    for (const std::string_view key : keysOf[padInput]) input.Post(KeyChange{std::string(key), down, holder});
}
