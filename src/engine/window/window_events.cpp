/*
 * Drains SDL's event queue on each call of Forward and posts what it finds to the InputQueue as
 * typing, key changes, touches, wheel turns and focus changes. Each event is first offered to
 * Pads, which keeps the opened game pads and passes their sticks, triggers and buttons on to a
 * Gamepads mapping. The mouse and the fingers both become Touch, told apart by number and measured
 * in the same window coordinates. When SDL's game pad support does not start, Pads is not made and
 * the rest works without it.
 */
#include "engine/window/window_events.h"

#include <SDL.h>

#include <map>

#include "base/log.h"
#include "base/owned.h"
#include "engine/device/device.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_queue.h"

namespace {

// Fingers are numbered from one above this, so the mouse never shares a number with a finger.
constexpr int mouseFinger = 0;

// The game does not tell the keypad's Enter from Return.
std::string NameOf(SDL_Keycode key) { return SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key); }

// Backspace and Enter are posted as typing here because SDL's text input events bring only
// printable text. A held key repeats its typing but not its key change: a Backspace with two
// repeats posts three "\b" and a single KeyChange down.
void ForwardKey(const SDL_KeyboardEvent& event, InputQueue& input) {
    const bool down = event.state == SDL_PRESSED;
    const SDL_Keycode key = event.keysym.sym;
    if (down && key == SDLK_BACKSPACE) input.Post(Typing{"\b"});
    if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) input.Post(Typing{"\n"});
    if (!event.repeat) input.Post(KeyChange{NameOf(key), down});
}

void ForwardFinger(const SDL_TouchFingerEvent& event, Touch::Phase phase, InputQueue& input,
                   Vec2 windowSize) {
    // SDL's finger ids have 64 bits. The remainder, taken unsigned so that it cannot be negative,
    // fits an int even after the shift past the mouse's number: the result runs from 1 to 2^30.
    constexpr Uint64 fingerNumbers = 1 << 30;
    const int finger = mouseFinger + 1 + int(Uint64(event.fingerId) % fingerNumbers);
    // SDL gives a finger's place as a part of the window, from 0 to 1. In a window of 800 by 600,
    // (0.5, 0.25) becomes (400, 150), which is how the mouse is measured.
    input.Post(Touch{finger, phase, Vec2(event.x, event.y) * windowSize});
}

// Buttons without a counterpart in PadButton give nothing, and Press then drops them.
std::optional<PadButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        default: return std::nullopt;
    }
}

// The axis reaches one step further down than up: -32768 / 32767 falls just below -1, so it is
// held at -1.
float TiltOf(Sint16 axis) { return std::max(float(axis) / SDL_JOYSTICK_AXIS_MAX, -1.0f); }

}  // namespace

// The pads that are plugged in, by SDL's number for them, which no later pad is given.
struct WindowEvents::Pads {
    explicit Pads(InputQueue& input) : mapping(input) {}

    void Take(const SDL_Event& event) {
        switch (event.type) {
            // Here `which` is a device index, good only for opening the pad. In the other pad
            // events it is the lasting id that the map is keyed by.
            case SDL_CONTROLLERDEVICEADDED: Plug(event.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: Unplug(event.cdevice.which); break;
            case SDL_CONTROLLERAXISMOTION: Tilt(event.caxis); break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: Press(event.cbutton); break;
        }
    }

    void Plug(int deviceIndex) {
        Owned<SDL_GameController, SDL_GameControllerClose> pad(SDL_GameControllerOpen(deviceIndex));
        if (!pad) return Log::Warning("A game pad cannot be opened: {}", SDL_GetError());
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get()));
        Log::Info("Game pad {} plugged in: {}", id, SDL_GameControllerName(pad.get()));
        // If the id is already open, try_emplace leaves `pad` unmoved, and its end of scope gives
        // back just this second opening.
        open.try_emplace(id, std::move(pad));
    }

    void Unplug(SDL_JoystickID id) {
        // The mapping is told even of a pad that was never opened, and for such a pad the erase
        // does nothing.
        mapping.Unplug(id);
        open.erase(id);
    }

    // An event tells of one axis, but a stick's tilt needs both, so the values are read from the
    // pad itself and not from the event. Events of pads that are not open are dropped.
    void Tilt(const SDL_ControllerAxisEvent& event) {
        const auto found = open.find(event.which);
        if (found == open.end()) return;
        SDL_GameController* pad = found->second.get();
        const auto axis = [pad](SDL_GameControllerAxis which) {
            return TiltOf(SDL_GameControllerGetAxis(pad, which));
        };
        switch (event.axis) {
            case SDL_CONTROLLER_AXIS_LEFTX:
            case SDL_CONTROLLER_AXIS_LEFTY:
                return mapping.Tilt(event.which,
                                    {axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY)});
            case SDL_CONTROLLER_AXIS_RIGHTX:
            case SDL_CONTROLLER_AXIS_RIGHTY:
                return mapping.Tilt(event.which,
                                    {axis(SDL_CONTROLLER_AXIS_RIGHTX), axis(SDL_CONTROLLER_AXIS_RIGHTY)},
                                    PadSide::Right);
            case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                return mapping.Pull(event.which, PadSide::Left, axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
            case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                return mapping.Pull(event.which, PadSide::Right, axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
        }
    }

    void Press(const SDL_ControllerButtonEvent& event) {
        const auto button = ButtonOf(event.button);
        if (button && open.contains(event.which))
            mapping.Press(event.which, *button, event.state == SDL_PRESSED);
    }

    Gamepads mapping;
    // Each entry owns its pad, so erasing it closes the pad.
    std::map<SDL_JoystickID, Owned<SDL_GameController, SDL_GameControllerClose>> open;
};

// A failure here is only logged. The null `pads` it leaves is what Forward and the destructor go
// by.
WindowEvents::WindowEvents(InputQueue& input) : input(input) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("Playing without game pads: {}", SDL_GetError());
    else
        pads = std::make_unique<Pads>(input);
}

WindowEvents::~WindowEvents() {
    if (!pads) return;
    // The pads have to be closed while the subsystem still runs, so they go before it is shut
    // down.
    pads.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowEvents::Forward(glm::ivec2 windowSize) {
    using enum Touch::Phase;
    // Runs until the queue is empty, so everything that has come in since the last call is posted
    // in the order it happened.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (pads) pads->Take(event);
        switch (event.type) {
            case SDL_QUIT: Device::Quit(); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: ForwardKey(event.key, input); break;
            case SDL_TEXTINPUT: input.Post(Typing{event.text.text}); break;
            case SDL_MOUSEWHEEL: input.Post(WheelTurn{event.wheel.preciseY}); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Other mouse buttons post nothing.
                if (const auto& click = event.button; click.button == SDL_BUTTON_LEFT)
                    input.Post(
                        Touch{mouseFinger, click.state == SDL_PRESSED ? Down : Up, Vec2(click.x, click.y)});
                break;
            case SDL_MOUSEMOTION:
                // Posted whether or not a button is held, so a Move from the mouse can come
                // without a Down before it.
                input.Post(Touch{mouseFinger, Move, Vec2(event.motion.x, event.motion.y)});
                break;
            case SDL_FINGERDOWN: ForwardFinger(event.tfinger, Down, input, windowSize); break;
            case SDL_FINGERMOTION: ForwardFinger(event.tfinger, Move, input, windowSize); break;
            case SDL_FINGERUP: ForwardFinger(event.tfinger, Up, input, windowSize); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.Post(FocusChanged{true});
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Post(FocusChanged{false});
                break;
        }
    }
}

// Goes from name to key and back, which gives the same spelling that ForwardKey posts: both
// "return" and "keypad enter" come back as "Return". A name SDL does not know gives nothing.
std::optional<std::string> KeyNamed(const std::string& name) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    return key == SDLK_UNKNOWN ? std::nullopt : std::optional(NameOf(key));
}
