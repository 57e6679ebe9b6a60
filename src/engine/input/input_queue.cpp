/*
 * Deals waiting input events out to frames and answers the game's questions about them. BeginFrame
 * empties the frame and takes events in order until one does not fit, and that one waits for the
 * next frame with all behind it. Held keys, their holders and the swallowed keys outlast a frame.
 */
#include "engine/input/input_queue.h"

#include <algorithm>

#include "engine/engine.h"

void InputQueue::BeginFrame() {
    frame = {};
    while (!waiting.empty() && std::visit([this](const auto& event) { return Take(event); }, waiting.front()))
        waiting.pop_front();
}

bool InputQueue::Take(const Touch& touch) {
    const auto beganIt = [&](const Touch& earlier) {
        return earlier.finger == touch.finger && earlier.phase == Touch::Phase::Down;
    };
    // A tap that arrives whole is split: Down in this frame, Up in the next.
    if (touch.phase == Touch::Phase::Up && std::ranges::any_of(frame.touches, beganIt)) return false;
    frame.touches.push_back(touch);
    return true;
}

bool InputQueue::Take(const KeyChange& change) {
    // Pressing, releasing and pressing X again at once takes three frames, so that none of the
    // changes is lost.
    if (frame.pressed.contains(change.key) || frame.released.contains(change.key)) return false;
    std::set<int>& holding = holders[change.key];
    if (!change.down) {
        holding.erase(change.holder);
        if (!holding.empty()) return true;
        swallowed.erase(change.key);
        // A key that was already let go when the focus went is not released twice.
        if (held.erase(change.key) > 0) frame.released.insert(change.key);
        return true;
    }
    // A held key repeats: that erases text, but is no new press.
    holding.insert(change.holder);
    if (held.insert(change.key).second) frame.pressed.insert(change.key);
    if (change.key == "Backspace") frame.typed += '\b';
    if (change.key == "Return") frame.typed += '\n';
    return true;
}

bool InputQueue::Take(const Typing& typing) {
    frame.typed += typing.text;
    return true;
}

bool InputQueue::Take(const WheelTurn& turn) {
    frame.wheel += turn.notches;
    return true;
}

bool InputQueue::Take(const FocusChanged& focus) {
    // The keys come up in some other window.
    if (!focus.hasFocus) {
        frame.released.merge(std::exchange(held, {}));
        swallowed.clear();
        // A holder whose release never arrives here would otherwise keep the key down after its
        // next press and release.
        holders.clear();
    }
    Raise(focus);
    return true;
}

namespace {

InputQueue& Queue() { return *Engine::Current().input; }

bool Shows(const InputQueue::Keys& keys, std::string_view key) {
    return keys.contains(key) && !Queue().swallowed.contains(key);
}

}  // namespace

std::span<const Touch> Input::Touches() { return Queue().frame.touches; }

float Input::Wheel() { return Queue().frame.wheel; }

// Counts swallowed keys too, unlike KeyHeld.
bool Input::AnyKeyHeld() { return !Queue().held.empty(); }

bool Input::KeyHeld(std::string_view key) { return Shows(Queue().held, key); }

bool Input::KeyPressed(std::string_view key) { return Shows(Queue().frame.pressed, key); }

const std::string& Input::Typed() { return Queue().frame.typed; }

// Keys pressed in this frame are among the held ones, so KeyPressed hides them at once as well.
// Their release lifts it.
void Input::SwallowKeys() { Queue().swallowed = Queue().held; }
