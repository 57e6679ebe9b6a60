/*
 * Runs the whole application inside the test's own process. The constructor opens it on a save
 * folder, Start boots it, and from then on time passes through Frame, which waits, moves the clock
 * and runs one frame. Copies share one State, which outlives the application, so what the device
 * callbacks recorded there can still be taken after Quit. Calls that reach into the application
 * throw once it is gone.
 */
#include "support/game.h"

#include <fstream>
#include <thread>

#include "engine/input/input_queue.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/scene/scene_director.h"
#include "engine/scene/scenes.h"
#include "support/game_state.h"

namespace {

// Rounds to the nearest frame, so a time under half a frame comes to 0, and a caller that needs a
// frame must see to that itself.
int FramesIn(Seconds time) { return int(std::lround(time.count() * Time::framesPerSecond)); }

}  // namespace

Game Launch(const StoredValues& stored, GameOptions options) {
    Game game(std::move(options));
    // Stored before Start, so that the boot already finds these values in the save.
    for (const auto& [key, value] : stored) game.Set(key, value);
    return game.Start();
}

Game::Game(GameOptions options) : state(std::make_shared<State>()) {
    // The chosen folder is kept in the options, so that Open finds the same save at a relaunch.
    if (options.dataFolder.empty()) options.dataFolder = state->Scratch() / "data";
    state->options = std::move(options);
    // Before Open, which hands the device a clock that reads this time.
    SetClock(state->options.now);
    Open();
}

void Game::Open() {
    State& shared = *state;
    const GameOptions& options = shared.options;
    const auto server = options.server.empty() ? std::nullopt : online::ServerAddress::Parse(options.server);
    if (!server && !options.server.empty()) throw std::runtime_error("a server is given as HOST:PORT");

    // New at each launch, and held here as well, so that Heard still answers after Quit.
    shared.audio = std::make_shared<SilentOutput>();
    EngineSetup setup{.seed = options.seed, .audio = shared.audio};
    // The callbacks refer to the State and not to this Game, which may be a copy that goes away
    // first.
    setup.device = {.dataFolder = options.dataFolder,
                    .now = [&shared] { return shared.Now(); },
                    .utcNow = [&shared] { return shared.Now(); },
                    .openLink = [&shared](const std::string& link) { shared.openedLinks.push_back(link); },
                    .vibrate = [&shared] { ++shared.vibrations; }};
    Installation installation = Installation::Find();
    if (options.onDesktop) installation.platform = Platform::Desktop;
    shared.application = std::make_unique<Application>(installation, std::move(setup), server);
    Screen::SetSize(options.size);
    shared.application->services.analytics.onEvent = [&shared](const auto& event) {
        shared.analytics.push_back(event);
    };
}

Game& Game::Set(const std::string& key, SaveFile::Value value) {
    state->Running().engine.saveFile->Set(key, std::move(value));
    return *this;
}

Game& Game::Start() {
    // Set before the boot, because Frame refuses to run a game that has not started.
    if (std::exchange(state->started, true)) throw std::runtime_error("the game has started already");
    if (!RunUntil([] { return Scenes::BuildIndex() > 0; }))
        throw std::runtime_error("the game does not boot");
    return *this;
}

bool Game::HasStarted() const { return state->started; }

void Game::RequireStarted() const {
    if (!state->started) throw std::runtime_error("the game has not started");
}

Game& Game::Quit() {
    state->application.reset();
    state->started = false;
    return *this;
}

Game& Game::Relaunch(std::chrono::seconds later) {
    Quit();
    // The frames counted so far still add to this: a game set to 10:00:00 that ran for 5 seconds
    // and relaunches an hour later begins at 11:00:05.
    state->clockSetTo += later;
    Open();
    return Start();
}

void Game::Frame() {
    RequireStarted();
    Application& application = state->Running();
    if (Device::WantsToQuit()) throw std::runtime_error("the game has quit");

    if (state->options.realtime) {
        const auto step = std::chrono::duration_cast<State::Clock::duration>(Seconds(Time::step));
        // A first or late frame is due at once, and lost time is not made up by a burst of short
        // waits.
        state->nextFrameDue = std::max(state->nextFrameDue + step, State::Clock::now());
        std::this_thread::sleep_until(state->nextFrameDue);
    } else {
        application.services.AwaitAnswers();
    }

    // Measured from here, so that the sleeping or waiting above does not count as frame time.
    const auto start = State::Clock::now();
    ++state->framesSinceClockSet;
    application.Frame();
    state->frameMilliseconds.push_back(
        std::chrono::duration<float, std::milli>(State::Clock::now() - start).count());
}

Game& Game::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Frame();
        if (Device::WantsToQuit()) break;
    }
    return *this;
}

Game& Game::Run(Seconds time) { return Frames(FramesIn(time)); }

bool Game::RunUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is checked before the first frame and again after the last: a limit of 2
    // frames allows 3 checks, and a limit of 0 only looks.
    for (int left = FramesIn(limit); !condition(); --left) {
        if (left == 0) return false;
        Frame();
    }
    return true;
}

Game& Game::Load(const std::string& scene, PlayMode mode) {
    RequireStarted();
    if (!Scenes::BuildIndexOf(scene))
        throw std::runtime_error(fmt::format("there is no scene \"{}\"", scene));
    currentPlayMode = mode;
    Scenes::Load(scene);
    return Frames(1);
}

Game& Game::LoadFixture(std::string_view children) {
    const std::string name = fmt::format("Fixture {}", ++state->fixtures);
    const auto file = state->Scratch() / (name + ".json");
    // The stream closes at the end of this statement, so the file is complete before the director
    // is given it.
    std::ofstream(file) << "{\"children\": " << children << "}";
    state->Running().engine.director->Add({name, file});
    return Load(name);
}

const SilentOutput& Game::Heard() const { return *state->audio; }

std::string Game::Scene() const { return Scenes::Name(); }

SceneObject& Game::Spawn(const Template& original, Vec2 position, std::string_view overrides) {
    RequireStarted();
    return ::Spawn(original, {.position = position, .overrides = Data::Parse(overrides, "overrides")});
}

Game& Game::Finger(int finger, Touch::Phase phase, Vec2 pixel) {
    state->Running().engine.input->Post(Touch{finger, phase, pixel});
    return *this;
}

Game& Game::Key(const std::string& key, bool down) {
    state->Running().engine.input->Post(KeyChange{key, down});
    return *this;
}

Game& Game::Focus(bool hasFocus) {
    state->Running().engine.input->Post(FocusChanged{hasFocus});
    return *this;
}

Game& Game::Press(const std::string& key, Seconds time) {
    Key(key, true).Frames(std::max(1, FramesIn(time))).Key(key, false);
    // The release is only posted so far and needs a frame to take effect. If the game wants to
    // quit by now, another frame would throw.
    return Device::WantsToQuit() ? *this : Frames(1);
}

Game& Game::Shot(const std::filesystem::path& file) {
    RequireStarted();
    Screenshot().SavePng(file);
    return *this;
}

Game& Game::Network(bool on) {
    state->Running().services.SetNetwork(on);
    return *this;
}

Game& Game::SetClock(const std::string& isoTime) {
    const auto moment = ParseDateTime(isoTime);
    if (!moment) throw std::runtime_error("a time is written like 2026-01-05T10:00:00");
    state->clockSetTo = *moment;
    // Now counts frames from here, so the old ones must not be added to the new time.
    state->framesSinceClockSet = 0;
    return *this;
}

const SaveFile::Value* Game::FindStored(std::string_view key) const {
    return state->Running().engine.saveFile->Find(key);
}

std::vector<online::AnalyticsEvent> Game::TakeAnalytics() { return std::exchange(state->analytics, {}); }

std::vector<std::string> Game::TakeOpenedLinks() { return std::exchange(state->openedLinks, {}); }

int Game::TakeVibrations() { return std::exchange(state->vibrations, 0); }

std::vector<float> Game::TakeFrameMilliseconds() { return std::exchange(state->frameMilliseconds, {}); }
