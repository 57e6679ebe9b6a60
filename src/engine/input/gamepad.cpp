#include "engine/input/gamepad.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/input/input_queue.h"

namespace {

// A pad's inputs are its buttons, then the stick's three directions that move and drop.
constexpr int buttonCount = int(PadButton::Right) + 1;
enum StickDirection { StickLeft = buttonCount, StickRight, StickDown, inputCount };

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
    {"E"},                // right shoulder: read a sign
    {"Up"},
    {"Down"},
    {"Left"},
    {"Right"},
    {"Left"},  // the stick
    {"Right"},
    {"Down"},
}};

// A tilt counts from here, and stops counting only well back towards the middle, so that a stick held near
// the edge does not flicker.
constexpr float pressTilt = 0.5f;
constexpr float releaseTilt = 0.3f;

}  // namespace

void Gamepads::Press(int pad, PadButton button, bool down) { Hold(pad, int(button), down); }

void Gamepads::Tilt(int pad, Vec2 tilt) {
    const std::set<int>& padHeld = held[pad];
    const auto leans = [&](int direction, float amount) {
        return amount > (padHeld.contains(direction) ? releaseTilt : pressTilt);
    };
    const bool left = leans(StickLeft, -tilt.x), right = leans(StickRight, tilt.x);
    const bool downwards = leans(StickDown, tilt.y);
    Hold(pad, StickLeft, left);
    Hold(pad, StickRight, right);
    Hold(pad, StickDown, downwards);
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
