/*
 * Turns the level ranges of the command line into scenes, plays them several at a time, and prints
 * a report for each and a sum at the end. The exit code is 0 when they passed, 1 when a level
 * failed or no scene was found, and 2 when an exception ended the run.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "pilot/trial.h"
#include "support/processes.h"

namespace {

// Gives the number that failed.
int RunAll(const std::vector<std::string>& scenes, const TrialOptions& options, unsigned jobs) {
    const auto failed = RunInProcesses(int(scenes.size()), jobs, [&](int index) {
        const Trial trial = RunTrial(scenes[index], options);
        fmt::print("{}", trial.report);
        return trial.passed;
    });
    return int(failed.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> ranges;
    TrialOptions options;
    // The library gives 0 when it cannot tell the number of threads, and at least one job is
    // needed.
    unsigned jobs = std::max(std::thread::hardware_concurrency(), 1u);

    CLI::App app("Plays levels by input alone, and says what is wrong with them.");
    app.add_option("levels", ranges, "7, 1-20, c1-50 (time challenges), a1-7 (arena), g1-3 (golems), or all")
        ->required();
    app.add_option("-j,--jobs", jobs, "how many levels to play at once")->check(CLI::PositiveNumber);
    app.add_option("--shots", options.shotFolder, "a folder for pictures of where it got stuck");
    app.add_flag("--real-health", options.realHealth, "no extra health on ordinary levels");
    app.add_flag("--straight", options.straight, "run for the goal, and leave the stars");
    // This macro returns from main by itself on wrong arguments or a call for help, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        const std::vector<std::string> scenes = ScenesIn(ranges);
        const int failed = RunAll(scenes, options, jobs);
        fmt::print("{} of {} levels are in order\n", scenes.size() - failed, scenes.size());
        return failed > 0 || scenes.empty();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
