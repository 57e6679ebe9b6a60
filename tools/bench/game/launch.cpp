/*
 * Measures how long the game takes to start and how much memory it holds. Launches are timed once
 * inside this process and five times as a separate program, from its start until the virtual
 * screen's picture changes. For memory, a prepared save and a fixed series of keys lead the
 * program into a level, and the save is read afterwards to prove that it got there.
 */
#include <fmt/format.h>

#include <thread>

#include "bench/game/benchmark.h"
#include "support/game.h"
#include "support/virtual_screen.h"

namespace {

// The first launch of all also compiles the graphics driver's shaders, and makes the save.
void MeasureLaunch() {
    Report("launch to the home screen, without a window", Milliseconds([] { Launch(); }), "ms");

    const ScratchFolder save;
    std::array<double, 5> times{};
    for (double& time : times) {
        const VirtualScreen screen;
        const std::string empty = screen.Picture();
        std::optional<Program> game;
        time = Milliseconds([&] {
            // Held outside the timed work, so that ending the program is not timed; it ends before
            // its screen does.
            game.emplace(VirtualScreen::GameCommand(save.path));
            if (!screen.AwaitChangeFrom(empty)) throw std::runtime_error("the home screen does not show");
        });
    }
    // Taken before sorting, which loses the order of the launches.
    Report("launch to the home screen in the window: the first", times.front(), "ms");
    std::ranges::sort(times);
    Report("launch to the home screen in the window: median of five", times[times.size() / 2], "ms");
}

// The real program, taken by its keys from the home screen over the map into a level.
void MeasureMemory() {
    constexpr int level = 113;
    const ScratchFolder save;
    // This game is gone by the end of the statement, before the program opens the same folder.
    Launch({{"LevelLast", level}}, {.dataFolder = save.path});
    {
        const VirtualScreen screen;
        const std::string empty = screen.Picture();
        const Program game(VirtualScreen::GameCommand(save.path));
        screen.AwaitChangeFrom(empty);
        screen.Do("mousemove 1 1");
        Report("memory in the window: home screen", Megabytes(game.Id(), "VmRSS"), "MB");
        for (int presses = 0; presses < 12; ++presses) {
            screen.Do("key Return");
            std::this_thread::sleep_for(1s);
        }
        screen.Do("keydown Right sleep 4 keyup Right");
        Report(fmt::format("memory in the window: level {}", level), Megabytes(game.Id(), "VmRSS"), "MB");
        Report("memory in the window: the most on the way", Megabytes(game.Id(), "VmHWM"), "MB");
    }
    // The program has ended with the scope above, so its save can be opened here.
    if (Game({.dataFolder = save.path}).Stored<int>("LevelSelect") != level)
        throw std::runtime_error("the keys did not lead into the level");
}

const Benchmark launch("launch", MeasureLaunch);
const Benchmark memory("memory", MeasureMemory);

}  // namespace
