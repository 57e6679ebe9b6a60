#pragma once

#include <fmt/format.h>

#include <deque>
#include <map>
#include <set>

#include "monkey/dice.h"
#include "monkey/rival.h"
#include "support/game.h"
#include "support/servers/test_server.h"

// Plays one save without a plan: it taps, drags and presses at random, while the focus, the clock and the
// network change under it. One seed gives one run, but for the timing of the server's answers.
class Monkey {
public:
    explicit Monkey(unsigned seed);

    // Throws at the first fault.
    void Play(long frames);

    Game& TheGame() { return *game; }
    const std::string& Circumstances() const { return circumstances; }
    const std::deque<std::string>& LastMoves() const { return lastMoves; }

private:
    // A launch, some hundred moves from somewhere in the game, and a sober look at where they have led.
    void Outing();
    void SetOut();
    void EnterMatch();
    void Move();
    void ComeToRest();
    void FindWayOut();

    void TapControl();
    void TapControlTwice();
    void TapTwoControls();
    void TapAnywhere();
    void Drag();
    void PressKey();
    void HoldKey();
    void Type();
    void Idle();
    void Leap();
    void Strike();
    void LetRivalAct();
    void ToggleFocus();
    void ToggleNetwork();
    void SetClock();
    void Resize();
    void Look();

    void Tap(std::initializer_list<ShownButton> buttons);
    std::optional<ShownButton> PickControl();
    Vec2 AnyPixel();
    void Wait(int frames);
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args);

    Dice dice;
    std::optional<TestServer> server;
    std::optional<Rival> rival;
    std::optional<Game> game;

    std::string circumstances;
    std::deque<std::string> lastMoves;
    // A screen is known by all the calls on it, and a control by its own.
    std::map<std::set<std::string>, std::map<std::vector<std::string>, int>> tapsOn;
    std::set<std::string> heldKeys;
    bool hasFocus = true, hasNetwork = true;
    long framesRun = 0;
};
