#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <thread>

#include "pilot/trial.h"

namespace {

// A process has one game at a time, so each level gets a process of its own. Gives the number that failed.
int RunAll(const std::vector<std::string>& scenes, const TrialOptions& options, unsigned jobs) {
    int failed = 0;
    unsigned running = 0;
    const auto awaitOne = [&] {
        int status = 0;
        wait(&status);
        failed += status != 0;
        --running;
    };
    for (const std::string& scene : scenes) {
        if (running == jobs) awaitOne();
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start another process");
        if (child == 0) {
            const Trial trial = RunTrial(scene, options);
            fmt::print("{}", trial.report);
            std::fflush(stdout);
            std::_Exit(trial.passed ? 0 : 1);
        }
        ++running;
    }
    while (running > 0) awaitOne();
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> ranges;
    TrialOptions options;
    unsigned jobs = std::max(std::thread::hardware_concurrency(), 1u);

    CLI::App app("Plays levels by input alone, and says what is wrong with them.");
    app.add_option("levels", ranges, "7, 1-20, c1-50 (time challenges), a1-7 (arena), golem, or all")
        ->required();
    app.add_option("-j,--jobs", jobs, "how many levels to play at once")->check(CLI::PositiveNumber);
    app.add_option("--shots", options.shotFolder, "a folder for pictures of where it got stuck");
    app.add_flag("--real-health", options.realHealth, "no extra health on ordinary levels");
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
