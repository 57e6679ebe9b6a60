#include "bench/game/benchmark.h"
#include "support/game.h"

namespace {

void MeasureLaunch() {
    std::optional<Game> game;
    Report("launch to the home screen, without a window", Milliseconds([&] { game = Launch(); }), "ms");
}

const Benchmark launch("launch", MeasureLaunch);

}  // namespace
