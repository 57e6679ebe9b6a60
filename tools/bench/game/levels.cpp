#include <fmt/format.h>

#include "bench/game/benchmark.h"
#include "engine/device/device.h"
#include "kit/character/character.h"
#include "kit/health/health.h"
#include "level/layout/level_builder.h"
#include "level/layout/level_library.h"
#include "support/game.h"

namespace {

// The hero is carried from coin to coin, so that everything wakes in its turn.
void Tour(Game& game) {
    constexpr int framesAtEach = 10;
    game.Hero().Get<Health>().invulnerable = true;
    for (const PlacedThing* coin : LevelBuilder::Instance().Layout().Placed("o"))
        game.Place(coin->position).Frames(framesAtEach);
}

void MeasureLevels() {
    auto game = Launch();
    const auto names = LevelLibrary(Device::ResourceFolder() / "levels").LevelNames();
    std::string heaviest;
    std::size_t mostThings = 0;
    double total = 0, slowest = 0;
    int count = 0;
    for (const std::string& name : names) {
        if (!name.starts_with("Level ")) continue;
        const double time = Milliseconds([&] { game.Load(name); });
        total += time;
        slowest = std::max(slowest, time);
        ++count;
        if (const auto things = LevelBuilder::Instance().Layout().things.size(); things > mostThings) {
            mostThings = things;
            heaviest = name;
        }
    }
    Report("loading a story level, mean", total / count, "ms");
    Report("loading a story level, slowest", slowest, "ms");

    game.Load(heaviest).Run(1s).TakeFrameMilliseconds();
    Tour(game);
    ReportFrames(fmt::format("{}, with {} things", heaviest, mostThings), game);
}

const Benchmark levels("levels", MeasureLevels);

}  // namespace
