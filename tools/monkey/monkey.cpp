/*
 * Plays the game by rolling dice. The constructor rolls a save and perhaps a server with a rival,
 * and Play then repeats outings until enough frames have run: SetOut picks a place, Move draws
 * weighted moves, and half the outings end with a check that the game settles and that taps lead
 * out of the screen. The moves pass their frames through Wait, which also checks the state, so a
 * fault surfaces close to the move that led to it. Faults travel as exceptions up to the caller of
 * Play.
 */
#include "monkey/monkey.h"

#include <thread>

#include "arena/match/clocks.h"
#include "base/log.h"
#include "core/data/connect_data.h"
#include "engine/device/device.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text_field.h"
#include "kit/health/health.h"
#include "kit/level/level_manager.h"
#include "level/layout/level_builder.h"
#include "meta/map/dialog_quest.h"
#include "monkey/saves.h"
#include "monkey/watch.h"

using UtilsLocal::Cn;

namespace {

constexpr std::size_t movesRemembered = 25;
constexpr int longestSearchForAWayOut = 600;  // in taps
constexpr int longestPassingState = 8 * Time::framesPerSecond;

// A key listed twice is pressed twice as often: "Right", "Space" and "X" have 2 chances in 16, the
// others 1.
constexpr const char* allKeys[] = {"Left", "Right", "Right", "Down", "Space",  "Space", "X", "X",
                                   "E",    "C",     "Q",     "P",    "Escape", "B",     "R", "Return"};

}  // namespace

// Needs a game, as it asks for the scene, so it cannot be used before the constructor has built
// one. Moves that might fail are noted before they are made, which keeps them in the report.
template <class... Args>
void Monkey::Note(fmt::format_string<Args...> format, Args&&... args) {
    lastMoves.push_back(fmt::format("{:>6} in {}: {}", framesRun, game->Scene(),
                                    fmt::format(format, std::forward<Args>(args)...)));
    Log::Debug("{}", lastMoves.back());
    if (lastMoves.size() > movesRemembered) lastMoves.pop_front();
}

// The order matters: the server must be up before its address goes into the options, and the game
// is built from the finished options. The save is written here, before Play starts the game.
Monkey::Monkey(unsigned seed) : dice(seed) {
    GameOptions options{.seed = seed};
    // Two runs in three have a server. It is given the same starting time as the game, so that
    // their clocks agree.
    if (!dice.OneIn(3)) {
        options.server = server.emplace(std::vector<std::string>{"--now", options.now}).Address();
        rival.emplace(options.server, dice);
    }
    const SampleSave save = SampleSave::Roll(dice);
    circumstances = fmt::format("{} save, {}", save.kind, server ? "server" : "no server");
    game.emplace(options);
    for (const auto& [key, value] : save.values) game->Set(key, value);
}

// The frames are looked at only between outings, so a run goes on past `frames` until its last
// outing is over.
void Monkey::Play(long frames) {
    game->Start();
    while (framesRun < frames) Outing();
    game->Quit();
    if (Log::ErrorCount() > 0) throw std::runtime_error("an error was logged on quitting");
}

void Monkey::Outing() {
    SetOut();
    for (int moves = dice.Between(20, 300); moves > 0 && !Device::WantsToQuit(); --moves) Move();
    // Half the time the game is closed in the midst of things.
    if (dice.OneIn(2)) {
        ComeToRest();
        FindWayOut();
    }
    Note("relaunches");
    // The relaunched game knows nothing of keys held before. Without this reset HoldKey would let
    // go of keys that are not down, and the toggles would start from the wrong side.
    heldKeys.clear();
    hasFocus = hasNetwork = true;
    game->Relaunch(dice.Among<std::chrono::seconds>({1s, 10min, 26h}));
}

// Chance alone would seldom get far from the home screen.
void Monkey::SetOut() {
    // The level goes into DialogQuest and the save before the scene is loaded, so that they
    // already agree with it when it starts.
    const auto story = [this](int level) {
        DialogQuest::level = level;
        DialogQuest::isLoadLevel1 = level == 1;
        game->Set(UtilsLocal::LEVELSELECT, level).Load(Numbered("Level ", level));
    };
    // Of 13 equal chances, 1 stays where the launch led, 3 go to a story level, 2 to a match, and
    // 11 to 13 fall through to the map.
    switch (dice.Between(1, 13)) {
        case 1: break;
        case 2:
        case 3: story(dice.Between(1, 175)); break;
        case 4: story(dice.Among({1, 20, 21, 40, 60, 80, 100, 120, 140, 160, 175})); break;
        case 5: game->Load(Numbered("LevelChallenge ", dice.Between(1, 50)), PlayMode::PlayChallengen); break;
        case 6: game->Load("BossChallenge", PlayMode::PlayBossChallenge); break;
        case 7: game->Load("Challgenen Mode"); break;
        case 8: game->Load("MenuPVP"); break;
        case 9:
        case 10: EnterMatch(); break;
        default: game->Load("WorldMap");
    }
    Note("sets out");
}

// As far as the save and the server allow.
void Monkey::EnterMatch() {
    // Gives a ticket only if there is none, and leaves a larger number alone.
    Cn->MyItem.TicketArena = std::max(Cn->MyItem.TicketArena, 1);
    game->Set(UtilsLocal::USERNAME_ARENA, "Monkey").Load("MenuPVP");
    Wait(Time::framesPerSecond);
    // Taps away whatever covers the menu, but gives up after 20 taps.
    for (int taps = 0; taps < 20 && !IsScreenClear(*game); ++taps) {
        TapControl();
        Wait(40);
    }
    Cn->MyItem.BoosterSelect = dice.Between(0, 8);
    const auto findMatch = game->FindButton("LobbyManagerPVP.QuickPlay");
    // Without a rival nobody would answer the search, so the monkey just stays in the menu.
    if (!rival || !findMatch) return;
    // The rival gets a start of 10 frames, so that a room of its own may be open by the time the
    // game searches.
    rival->Search();
    Wait(10);
    Tap({*findMatch});
    for (int seconds = 0; seconds < 20 && !LevelManager::Existing(); ++seconds) {
        Wait(Time::framesPerSecond);
        // Asked again every second because the rival opens a room only half the times it finds
        // none. The call does nothing once somebody is in its room.
        if (game->Scene() == "MenuPVP") rival->Search();
    }
}

void Monkey::Move() {
    struct Choice {
        int weight;
        void (Monkey::*move)();
    };
    // A level under a dialog counts as a menu, since there only the buttons help.
    const bool inLevel = LevelManager::Existing() && IsScreenClear(*game);
    const int inMenus = inLevel ? 1 : 10, inPlay = inLevel ? 10 : 1;
    // A clear level turns the weights round: TapControl has 120 in menus and 12 in play, PressKey
    // 13 and 40. A weight of 0 is never drawn. A focused text field outweighs everything else
    // together, and a lost focus or network is likelier to come back than to go, so that the game
    // is not without it for long.
    const Choice choices[] = {
        {12 * inMenus, &Monkey::TapControl},
        {2 * inMenus, &Monkey::TapControlTwice},
        {2 * inMenus, &Monkey::TapTwoControls},
        {10, &Monkey::TapAnywhere},
        {10, &Monkey::Drag},
        {10 + 3 * inPlay, &Monkey::PressKey},
        {3 * inPlay, &Monkey::HoldKey},
        {TextField::Focused() ? 400 : 0, &Monkey::Type},
        {10, &Monkey::Idle},
        {2 * inPlay, &Monkey::Leap},
        {inPlay, &Monkey::Strike},
        {rival ? 30 : 0, &Monkey::LetRivalAct},
        {hasFocus ? 2 : 20, &Monkey::ToggleFocus},
        {hasNetwork ? 1 : 10, &Monkey::ToggleNetwork},
        {2, &Monkey::SetClock},
        {1, &Monkey::Resize},
        {1, &Monkey::Look},
    };
    (this->*dice.Weighing(choices).move)();
    Wait(dice.Among({0, 0, 1, 3, 10, 20, 40}));
}

// The one place where `framesRun` grows. The rival goes first in each frame, so what it does is
// under way before the game's own step. With 0 frames the state is still checked, so a move
// without a pause is checked too.
void Monkey::Wait(int frames) {
    for (; frames > 0 && !Device::WantsToQuit(); --frames, ++framesRun) {
        if (rival) rival->Frame();
        game->Frames(1);
    }
    // A match counts down in real time.
    if (rival && FindFirst<CountdownTimer>() && !CountdownTimer::timeEnd) std::this_thread::sleep_for(100ms);
    ExpectSoundState(*game);
}

void Monkey::ComeToRest() {
    Note("lets go of everything");
    // std::exchange empties the set and hands over the old keys, which the loop keeps alive until
    // it ends.
    for (const std::string& key : std::exchange(heldKeys, {})) game->Key(key, false);
    // Leaves `hasFocus` and `hasNetwork` as they were, which is harmless only because Outing sets
    // both before the next move.
    game->Focus(true).Network(dice.OneIn(2));
    // Whatever is wrong must stay so for a while: a death and a revive take their time.
    for (int left = longestPassingState; IsScreenClear(*game) && !Device::WantsToQuit(); --left) {
        // Outside the try, so a fault that Wait finds is thrown at once, while a stuck state is
        // forgiven until `left` has run down to 0. The first frame with nothing stuck ends the
        // wait, and so does a dialog that covers the screen.
        Wait(1);
        try {
            return ExpectNothingStuck(*game);
        } catch (const std::runtime_error&) {
            if (left <= 0) throw;
        }
    }
}

void Monkey::FindWayOut() {
    const std::string scene = game->Scene();
    Note("looks for a way out");
    for (int tries = 0; tries < longestSearchForAWayOut; ++tries) {
        // Loading screens do not count as out, and neither does the same scene loaded again.
        const bool isOut = game->Scene() != scene && !game->Scene().starts_with("Loading");
        if (isOut || Device::WantsToQuit()) return;
        // A focused field gets text, as the taps might not get past it.
        TextField::Focused() ? Type() : TapControl();
        Wait(20);
    }
    throw std::runtime_error("no tap leads out of this screen");
}

// Mostly one that it has tried least on this screen, which takes it through every dialog in the end.
std::optional<ShownButton> Monkey::PickControl() {
    const std::vector<ShownButton> buttons = game->Buttons();
    if (buttons.empty()) return std::nullopt;
    // All calls on the screen together are its key, so the same button is counted afresh when a
    // dialog adds others beside it.
    std::set<std::string> screen;
    for (const ShownButton& button : buttons) screen.insert(button.calls.begin(), button.calls.end());
    auto& taps = tapsOn[screen];

    const ShownButton* picked = &dice.Among(buttons);
    // Each further draw replaces the pick only if it was tapped less often. With 0 draws the pick
    // is pure chance, so a much used control still gets its turn.
    for (int draws = dice.Between(0, 8); draws > 0; --draws) {
        const ShownButton& other = dice.Among(buttons);
        if (taps[other.calls] < taps[picked->calls]) picked = &other;
    }
    ++taps[picked->calls];
    return *picked;
}

// All fingers go down in one frame and up in the next, so several buttons are pressed together. A
// finger's number is its place in the list.
void Monkey::Tap(std::initializer_list<ShownButton> buttons) {
    for (const ShownButton& button : buttons) Note("taps {} {}", button.name, fmt::join(button.calls, " "));
    for (const Touch::Phase phase : {Touch::Phase::Down, Touch::Phase::Up}) {
        for (int finger = 0; const ShownButton& button : buttons) game->Finger(finger++, phase, button.pixel);
        Wait(1);
    }
}

void Monkey::TapControl() {
    if (const auto button = PickControl()) Tap({*button});
}

// Picks once, so the second tap lands on the same pixel even if the first has changed the screen.
void Monkey::TapControlTwice() {
    const auto button = PickControl();
    for (int taps = 0; button && taps < 2; ++taps) Tap({*button});
}

void Monkey::TapTwoControls() {
    // No frame runs between the two picks, so the second finds the same buttons and cannot come
    // back empty. It may be the same button.
    if (const auto button = PickControl()) Tap({*button, *PickControl()});
}

void Monkey::TapAnywhere() { Tap({{.name = "anywhere", .pixel = AnyPixel()}}); }

// Braces evaluate from left to right, which keeps x the first roll and the run repeatable.
Vec2 Monkey::AnyPixel() { return Vec2{dice.Share(), dice.Share()} * Vec2(Screen::Size()); }

void Monkey::Drag() {
    Note("drags");
    for (const Touch::Phase phase :
         {Touch::Phase::Down, Touch::Phase::Move, Touch::Phase::Move, Touch::Phase::Up}) {
        game->Finger(0, phase, AnyPixel());
        Wait(2);
    }
}

void Monkey::PressKey() {
    const std::string key = dice.Among(allKeys);
    Note("presses {}", key);
    game->Key(key, true);
    Wait(dice.Among({1, 1, 12}));
    game->Key(key, false);
    // The key is up now, even if HoldKey had it down before, and the set has to say so.
    heldKeys.erase(key);
}

void Monkey::HoldKey() {
    const std::string key = dice.Among({"Left", "Right", "Right", "Down", "Space", "X"});
    // erase returns 0 for a key that was not held, which is then pressed. A held one is let go.
    const bool down = heldKeys.erase(key) == 0;
    if (down) heldKeys.insert(key);
    Note("{} {}", down ? "holds" : "lets go of", key);
    game->Key(key, down);
}

// Besides plain words come a negative number, backspaces, letters of several bytes, an open tag
// and bytes that are not valid UTF-8. Half the texts end with a line break.
void Monkey::Type() {
    const std::string text =
        dice.Among({"Monkey", "1500", "-3", "\b\b\b\b\b\b\b\b\b\b\b\b", "é漢🙂", "<color=", "\xff\xc3"});
    Note("types");
    game->Type(text + dice.Among({"", "\n"}));
}

void Monkey::Idle() {
    Note("waits");
    Wait(dice.Among({60, 120, 400}));
}

// To whatever the level holds, for a monkey would never walk that far.
void Monkey::Leap() {
    if (!LevelManager::Existing() || game->Hero().IsDead()) return;
    const LevelLayout& layout = LevelBuilder::Instance().Layout();
    const auto goals = layout.Placed(std::string(1, symbols::goal));
    // The goal is chosen on purpose once in 12, for reaching it too often would cut the levels
    // short.
    const PlacedThing& thing = !goals.empty() && dice.OneIn(12) ? *goals.front() : dice.Among(layout.things);
    Note("leaps to {}", thing.templateName);
    game->Place(thing.position + Vec2(0, 1));
}

// Nor would it ever beat a boss.
void Monkey::Strike() {
    std::vector<Health*> targets = FindAll<Health>();
    std::erase_if(targets, [](const Health* target) { return !target->IsLive(); });
    // Nothing is struck while time stands still, as in a pause.
    if (targets.empty() || Time::Scale() == 0) return;
    Health& target = *dice.Among(targets);
    Note("strikes {}", target.Object().name);
    // Half the maximum and not of what is left, so a few strikes are enough however strong the
    // target is.
    target.Damage(target.maximumHealth / 2, &game->Hero().Object(), {}, {});
}

// The rival acts while the arguments are evaluated, so here the note is written after the deed.
void Monkey::LetRivalAct() { Note("the rival {}", rival->Act()); }

void Monkey::ToggleFocus() {
    game->Focus(hasFocus = !hasFocus);
    Note("focus {}", hasFocus);
}

void Monkey::ToggleNetwork() {
    game->Network(hasNetwork = !hasNetwork);
    Note("network {}", hasNetwork);
}

void Monkey::SetClock() {
    // Leaps count from the device's present time and go both ways, so several can add up to years.
    const auto leap = dice.Among<std::chrono::seconds>({-9000h, -25h, -1h, 5min, 3h, 24h, 800h, 9000h});
    const std::string time = ToText(Device::Now() + leap);
    Note("sets the clock to {}", time);
    game->SetClock(time);
}

void Monkey::Resize() {
    Note("resizes");
    Screen::SetSize(dice.Among<glm::ivec2>({{1280, 720}, {640, 480}, {1120, 480}, {480, 270}}));
}

void Monkey::Look() {
    Note("looks");
    Screenshot();
}
