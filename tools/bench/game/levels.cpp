/*
 * Times the loading of each story level in one running game, then tours the level with the most
 * things and reports its frames.
 */
#include <fmt/format.h>

#include "bench/game/benchmark.h"
#include "bench/game/tour.h"
#include "level/layout/level_builder.h"

namespace {

void MeasureLevels() {
    auto game = Launch();
    const auto levels = StoryLevels();
    std::pair<std::size_t, std::string> fullest;
    double total = 0, slowest = 0;
    for (const std::string& level : levels) {
        const double time = Milliseconds([&] { game.Load(level); });
        total += time;
        slowest = std::max(slowest, time);
        // Pairs compare by count first, and equal counts go to the name that sorts last.
        fullest = std::max(fullest, {LevelBuilder::Instance().Layout().things.size(), level});
    }
    Report("loading a story level, mean", total / double(levels.size()), "ms");
    Report("loading a story level, slowest", slowest, "ms");

    // The condition does the work: every call runs a frame.
    for (Tour tour(game, fullest.second); tour.GoOn();) {
    }
    ReportFrames(fmt::format("{}, with {} things", fullest.second, fullest.first), game);
}

const Benchmark levels("levels", MeasureLevels);

}  // namespace
