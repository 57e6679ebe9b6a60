#pragma once

#include <deque>
#include <map>
#include <set>
#include <variant>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/events.h"

struct KeyChange {
    std::string key;
    bool down;
    // What holds it: the keyboard is 0, and each button of a game pad has a number of its own. A key is held
    // while anything holds it.
    int holder = 0;
};

struct Typing {
    std::string text;
};

struct WheelTurn {
    float notches;
};

using InputEvent = std::variant<Touch, KeyChange, Typing, WheelTurn, FocusChanged>;

// Takes events from the window or the driver, and deals them out to frames.
class InputQueue {
public:
    using Keys = std::set<std::string, std::less<>>;

    struct Frame {
        std::vector<Touch> touches;
        Keys pressed, released;
        std::string typed;
        float wheel = 0;
    };

    void Post(InputEvent event) { waiting.push_back(std::move(event)); }
    void BeginFrame();

    Frame frame;
    Keys held;
    Keys swallowed;  // of the held ones

private:
    // Each tells whether the event fits into this frame: the end of a press that began in it does not.
    bool Take(const Touch& touch);
    bool Take(const KeyChange& change);
    bool Take(const Typing& typing);
    bool Take(const WheelTurn& turn);
    bool Take(const FocusChanged& focus);

    std::deque<InputEvent> waiting;
    std::map<std::string, std::set<int>, std::less<>> holders;
};
