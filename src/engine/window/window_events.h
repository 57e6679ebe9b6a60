#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"

class InputQueue;

// Hands what happened to the window and the game pads to the game. Closing the window asks the device to
// quit. Pads may come and go at any time.
class WindowEvents {
public:
    explicit WindowEvents(InputQueue& input);
    WindowEvents(const WindowEvents&) = delete;
    ~WindowEvents();

    void Forward(glm::ivec2 windowSize);

private:
    struct Pads;

    InputQueue& input;
    std::unique_ptr<Pads> pads;
};

// What the window would call the key of that name, in whatever letter case it is given.
std::optional<std::string> KeyNamed(const std::string& name);
