/*
 * Reads the screen and works it as a player would. Texts and controls are what ScreenContents
 * finds at that moment, while taps, drags and typing are posted as input and then given frames to
 * act. Tap looks its control up afresh, so no position is kept between calls.
 */
#include "engine/input/input_queue.h"
#include "engine/render/screen.h"
#include "engine/scene/action.h"
#include "engine/ui/screen_contents.h"
#include "engine/ui/text_field.h"
#include "support/game.h"
#include "support/game_state.h"

namespace {

// Not one of the first fingers, which a test may be holding down.
constexpr int tappingFinger = 9;

ShownButton Described(const ScreenContents::Reachable& reachable) {
    const Control& control = *reachable.control;
    ShownButton button{.name = control.Object().name,
                       .enabled = control.IsUsable(),
                       .pixel = Screen::ToPixel(reachable.point)};
    for (const Action::Call& call : control.BoundCalls()) {
        button.calls.push_back(call.name);
        // The first argument that is not null stands for the whole button, whichever call it
        // belongs to.
        if (button.argument.IsNull()) button.argument = call.argument;
    }
    return button;
}

}  // namespace

std::vector<std::string> Game::Texts() const { return ScreenContents::Texts(); }

bool Game::Reads(std::string_view text) const { return std::ranges::count(Texts(), text) > 0; }

std::vector<ShownButton> Game::Buttons() const {
    std::vector<ShownButton> buttons;
    std::ranges::transform(ScreenContents::Controls(), std::back_inserter(buttons), Described);
    return buttons;
}

std::optional<ShownButton> Game::FindButton(std::string_view what, const Data& argument) const {
    for (ShownButton& button : Buttons()) {
        if (button.name != what && std::ranges::count(button.calls, what) == 0) continue;
        // Without an argument the first match by name or call will do. With one, both are compared
        // as text, and a button that has none cannot match.
        if (argument.IsNull() ||
            (!button.argument.IsNull() && argument.TextForm() == button.argument.TextForm()))
            return button;
    }
    return std::nullopt;
}

Game& Game::Tap(std::string_view what, const Data& argument) {
    const auto button = FindButton(what, argument);
    if (!button) throw std::runtime_error(fmt::format("no control \"{}\" can be reached", what));
    // Down and up get a frame each, so that the game sees them apart.
    Finger(tappingFinger, Touch::Phase::Down, button->pixel).Frames(1);
    return Finger(tappingFinger, Touch::Phase::Up, button->pixel).Frames(1);
}

Game& Game::Drag(Vec2 fromPixel, Vec2 toPixel, Seconds time) {
    // At least one move, even for a time of zero. With 4 steps the finger passes 0.25, 0.5 and
    // 0.75 of the way and ends on toPixel, where it is then lifted.
    const int steps = std::max(1, int(time.count() * Time::framesPerSecond));
    Finger(tappingFinger, Touch::Phase::Down, fromPixel).Frames(1);
    for (int step = 1; step <= steps; ++step)
        Finger(tappingFinger, Touch::Phase::Move, glm::mix(fromPixel, toPixel, float(step) / steps))
            .Frames(1);
    return Finger(tappingFinger, Touch::Phase::Up, toPixel).Frames(1);
}

Game& Game::Type(const std::string& text) {
    if (!TextField::Focused()) throw std::runtime_error("no text field has the focus");
    state->Running().engine.input->Post(Typing{text});
    return Frames(1);
}
