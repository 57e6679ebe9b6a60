#include "engine/window/window_events.h"

#include <SDL.h>

#include "engine/device/device.h"
#include "engine/input/input_queue.h"

namespace {

constexpr int mouseFinger = 0;

// The game does not tell the keypad's Enter from Return.
std::string NameOf(SDL_Keycode key) { return SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key); }

void ForwardKey(const SDL_KeyboardEvent& event, InputQueue& input) {
    const bool down = event.state == SDL_PRESSED;
    const SDL_Keycode key = event.keysym.sym;
    if (down && key == SDLK_BACKSPACE) input.Post(Typing{"\b"});
    if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) input.Post(Typing{"\n"});
    if (!event.repeat) input.Post(KeyChange{NameOf(key), down});
}

void ForwardFinger(const SDL_TouchFingerEvent& event, Touch::Phase phase, InputQueue& input,
                   Vec2 windowSize) {
    constexpr Uint64 fingerNumbers = 1 << 30;
    const int finger = mouseFinger + 1 + int(Uint64(event.fingerId) % fingerNumbers);
    input.Post(Touch{finger, phase, Vec2(event.x, event.y) * windowSize});
}

}  // namespace

void ForwardWindowEvents(InputQueue& input, glm::ivec2 windowSize) {
    using enum Touch::Phase;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Device::Quit(); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: ForwardKey(event.key, input); break;
            case SDL_TEXTINPUT: input.Post(Typing{event.text.text}); break;
            case SDL_MOUSEWHEEL: input.Post(WheelTurn{event.wheel.preciseY}); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (const auto& click = event.button; click.button == SDL_BUTTON_LEFT)
                    input.Post(
                        Touch{mouseFinger, click.state == SDL_PRESSED ? Down : Up, Vec2(click.x, click.y)});
                break;
            case SDL_MOUSEMOTION:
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

std::optional<std::string> KeyNamed(const std::string& name) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    return key == SDLK_UNKNOWN ? std::nullopt : std::optional(NameOf(key));
}
