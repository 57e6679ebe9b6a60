#pragma once

#include <span>
#include <string>

#include "engine/geometry.h"

struct Touch {
    enum class Phase { Down, Move, Up };

    int finger = 0;  // the mouse is finger 0, which also moves while it is up
    Phase phase = Phase::Down;
    Vec2 pixel{};  // from the screen's top left corner
};

// What the player did since the last frame. Keys go by SDL's names: "Right", "Space", "X", "Escape".
// A press lasts at least one frame, however short it was.
namespace Input {

std::span<const Touch> Touches();
// Notches of the mouse wheel, positive away from the player.
float Wheel();

bool AnyKeyHeld();
bool KeyHeld(std::string_view key);
bool KeyPressed(std::string_view key);
inline bool BackPressed() { return KeyPressed("Escape"); }

// For a text field with the focus: this frame's typing, with '\b' for Backspace and '\n' for Return.
const std::string& Typed();
// Hides the keys that are down from whoever asks later, until they are pressed anew.
void SwallowKeys();

}  // namespace Input
