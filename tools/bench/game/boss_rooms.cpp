/*
 * Checks whether long boss fights pile up routines or memory. One game visits nine levels in turn,
 * and in each the peak count of routines and the resident memory after the first minute are set
 * against those after the tenth.
 */
#include <fmt/format.h>

#include "bench/game/benchmark.h"
#include "engine/engine.h"
#include "engine/scene/routines.h"
#include "kit/character/character.h"
#include "kit/health/health.h"
#include "support/game.h"

namespace {

// Each room is given a minute to fill its pools, and the hero cannot be hurt.
void MeasureBossRooms() {
    auto game = Launch();
    for (const int level : {20, 40, 60, 80, 100, 120, 140, 160, 175}) {
        game.InLevel(level).Hero().Get<Health>().invulnerable = true;
        const auto mostRoutinesInAMinute = [&] {
            int most = 0;
            for (int frame = 0; frame < 60 * Time::framesPerSecond; ++frame) {
                // Taking the times drops them, or their record would grow with each frame and pass
                // for the game's memory.
                game.Frames(1).TakeFrameMilliseconds();
                most = std::max(most, Engine::Current().routines->Count());
            }
            return most;
        };
        const int routinesBefore = mostRoutinesInAMinute();
        const double memoryBefore = Megabytes(getpid(), "VmRSS");
        // Minutes two to nine. The tenth runs within the first report below, so the memory has to
        // be read after it.
        for (int minute = 1; minute < 10; ++minute) mostRoutinesInAMinute();
        const std::string what = fmt::format("ten minutes with the boss of level {}", level);
        Report(what + ": routines", mostRoutinesInAMinute() - routinesBefore, "more");
        Report(what + ": memory", Megabytes(getpid(), "VmRSS") - memoryBefore, "MB more");
    }
}

const Benchmark bossRooms("bosses", MeasureBossRooms);

}  // namespace
