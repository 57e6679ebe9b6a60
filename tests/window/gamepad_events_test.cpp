/*
 * Drives a virtual SDL game controller and checks which keys its buttons, stick and triggers press
 * and release. A test sets the state of the pad, then calls Frame, which passes SDL's events
 * through WindowEvents into the InputQueue and begins a frame there. What the test compares is the
 * change since the frame before, not the whole state.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/input/input_queue.h"
#include "engine/window/window_events.h"

namespace {

using namespace testing;

// A pad that SDL makes up, mapped as game controllers are, plugged in while the events are forwarded.
class VirtualPad : public Test {
protected:
    void SetUp() override {
        // SDL drops joystick events while no window of the program has the focus, and there is no
        // window here.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_TRUE(pad) << SDL_GetError();
    }
    void TearDown() override {
        // A test may have pulled the pad out already. Unplug leaves the pointer null, which keeps
        // the device from being closed and detached twice.
        if (pad) Unplug();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void Unplug() {
        SDL_JoystickClose(std::exchange(pad, nullptr));
        SDL_JoystickDetachVirtual(index);
    }

    // Forwards what happened, and deals it out to a frame.
    const InputQueue::Frame& Frame() {
        events.Forward({1280, 720});
        input.BeginFrame();
        // This is the same object each time, so a result has to be looked at before the next call.
        return input.frame;
    }

    int index = -1;
    SDL_Joystick* pad = nullptr;
    InputQueue input;
    WindowEvents events{input};
};

TEST_F(VirtualPad, PressesTheKeysOfItsButtonsAndStickAndLetsGoOfThemWhenPulledOut) {
    // Takes in the arrival of the pad before its first button is pressed.
    Frame();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    EXPECT_THAT(Frame().pressed, UnorderedElementsAre("Space", "Return"));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    // The A button is still down, but its keys were new in the frame before and are not named
    // again.
    EXPECT_THAT(Frame().pressed, UnorderedElementsAre("Left", "P"));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
    EXPECT_THAT(Frame().released, ElementsAre("P"));

    Unplug();
    // "P" was let go of earlier, so pulling the pad out releases just the three keys that are
    // still held.
    EXPECT_THAT(Frame().released, UnorderedElementsAre("Space", "Return", "Left"));
    EXPECT_THAT(input.held, IsEmpty());
}

TEST_F(VirtualPad, PressesTheKeysOfItsTriggersAndRightStick) {
    EXPECT_THAT(Frame().pressed, IsEmpty());
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_THAT(Frame().pressed, UnorderedElementsAre("R", "K"));

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    // The stick goes from one end to the other with no stop in the middle, so a single frame has
    // to let go of one key and press the opposite one.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MIN);
    const InputQueue::Frame& frame = Frame();
    EXPECT_THAT(frame.pressed, UnorderedElementsAre("M", "V"));
    EXPECT_THAT(frame.released, UnorderedElementsAre("R", "K"));
}

}  // namespace
