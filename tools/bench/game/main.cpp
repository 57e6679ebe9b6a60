// quillbrook-bench [NAME...] measures the game's speed, in all of its cases or the named ones.

#include <unistd.h>

#include <fstream>
#include <map>

#include "base/log.h"
#include "bench/game/benchmark.h"
#include "support/frame_statistics.h"
#include "support/game.h"

namespace {

std::map<std::string_view, void (*)()>& All() {
    static std::map<std::string_view, void (*)()> all;
    return all;
}

}  // namespace

Benchmark::Benchmark(std::string_view name, void (*measure)()) { All()[name] = measure; }

void Report(std::string_view what, double figure, std::string_view unit) {
    fmt::print("{:<64}{:>10.3f} {}\n", what, figure, unit);
    std::fflush(stdout);
}

void ReportFrames(std::string_view what, Game& game) {
    const FrameStatistics frames(game.TakeFrameMilliseconds());
    Report(fmt::format("{}: mean frame", what), frames.mean, "ms");
    Report(fmt::format("{}: 99th percentile", what), frames.p99, "ms");
}

double ResidentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

int main(int count, char** arguments) try {
    const std::vector<std::string_view> named(arguments + 1, arguments + count);
    for (const std::string_view name : named) {
        if (!All().contains(name)) throw std::runtime_error(fmt::format("There is no case \"{}\"", name));
    }
    for (const auto& [name, measure] : All()) {
        if (named.empty() || std::ranges::count(named, name) > 0) measure();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
