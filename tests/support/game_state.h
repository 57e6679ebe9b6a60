/*
 * Holds what the copies of a Game share: the application, its options and clock, and what its
 * callbacks have recorded.
 */
#pragma once

#include "app/application.h"
#include "support/game.h"
#include "support/scratch_folder.h"

struct Game::State {
    using Clock = std::chrono::steady_clock;

    Application& Running() {
        if (!application) throw std::runtime_error("the game has quit");
        return *application;
    }

    DateTime Now() const {
        // Multiplied before dividing, so that rounding does not add up: at 60 frames a second,
        // frame 1 would be at 16 ms and frame 3 at 50.
        return clockSetTo + std::chrono::milliseconds(framesSinceClockSet * 1000 / Time::framesPerSecond);
    }

    // Made when first needed: a game on a folder of its own, killed by a test, leaves nothing behind.
    const std::filesystem::path& Scratch() {
        if (!scratch) scratch.emplace();
        return scratch->path;
    }

    GameOptions options;
    std::optional<ScratchFolder> scratch;
    DateTime clockSetTo;
    long framesSinceClockSet = 0;
    Clock::time_point nextFrameDue;
    bool started = false;
    int fixtures = 0;

    std::vector<online::AnalyticsEvent> analytics;
    std::vector<std::string> openedLinks;
    int vibrations = 0;
    std::vector<float> frameMilliseconds;
    std::shared_ptr<SilentOutput> audio;

    // Declared last, so that it is destroyed first, while all that its callbacks write to still
    // exists.
    std::unique_ptr<Application> application;
};
