// quillbrook-bench [NAME...] measures the game's speed, in all of its cases or the named ones.

#include <fstream>
#include <map>
#include <ranges>

#include "base/log.h"
#include "bench/game/benchmark.h"
#include "support/frame_statistics.h"
#include "support/game.h"
#include "support/processes.h"

namespace {

// Built on first use, since benchmarks in other files register before main, in no fixed order. The
// keys are views, so the names have to outlive the map, as literals do.
std::map<std::string_view, void (*)()>& All() {
    static std::map<std::string_view, void (*)()> all;
    return all;
}

}  // namespace

Benchmark::Benchmark(std::string_view name, void (*measure)()) { All()[name] = measure; }

void Report(std::string_view what, double figure, std::string_view unit) {
    fmt::print("    {:<64}{:>10.3f} {}\n", what, figure, unit);
    // Shows a figure as soon as it is known, even through a pipe.
    std::fflush(stdout);
}

void ReportFrames(std::string_view what, Game& game) {
    const FrameStatistics frames(game.TakeFrameMilliseconds());
    Report(fmt::format("{}: mean frame", what), frames.mean, "ms");
    Report(fmt::format("{}: 99th percentile", what), frames.p99, "ms");
}

double Megabytes(pid_t process, std::string_view line) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    // Stops at the label, "VmRSS:" for "VmRSS", and leaves the number as the next word. Without
    // such a line the reading fails and the result is 0.
    for (std::string word; status >> word && !word.starts_with(line);) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    // The system counts in units of 1024 bytes, the report in millions: 500000 becomes 512.
    return kibibytes * 1024 / 1e6;
}

int main(int count, char** arguments) try {
    std::vector<std::string_view> names(arguments + 1, arguments + count);
    // Every name is checked before the first case runs, so a misspelt one costs no waiting.
    for (const std::string_view name : names) {
        if (!All().contains(name)) throw std::runtime_error(fmt::format("There is no case \"{}\"", name));
    }
    if (names.empty()) std::ranges::copy(All() | std::views::keys, std::back_inserter(names));

    // Each in a process of its own, so that none finds the memory or the caches as another left them.
    const auto failed = RunInProcesses(int(names.size()), 1, [&](int index) {
        // The load of the last minute, printed because other work on the machine skews the times.
        double load = 0;
        getloadavg(&load, 1);
        fmt::print("{}, at a load of {:.2f}\n", names[index], load);
        All()[names[index]]();
        return true;
    });
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
