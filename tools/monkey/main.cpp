/*
 * Splits the wanted frames into seeds of equal length, plays each seed with a Monkey of its own,
 * several at once, and prints what each failing seed ran into. Survives plays one seed and turns
 * an exception into a report, and main gathers the failed ones and says how to repeat them.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "monkey/monkey.h"
#include "support/processes.h"

namespace {

constexpr long framesPerSeed = 20'000;

bool Survives(unsigned seed, const std::filesystem::path& shotFolder) {
    // Outside the try, so that the handler can still ask it for its last moves and for a picture
    // of the screen at the fault.
    Monkey monkey(seed);
    try {
        monkey.Play(framesPerSeed);
    } catch (const std::exception& fault) {
        fmt::print("seed {} ({}): {}\n    {}\n", seed, monkey.Circumstances(), fault.what(),
                   fmt::join(monkey.LastMoves(), "\n    "));
        if (!shotFolder.empty()) monkey.TheGame().Shot(shotFolder / fmt::format("{}.png", seed));
        return false;
    }
    return true;
}

}  // namespace

int main(int count, char** arguments) {
    long frames = 1'000'000;
    // hardware_concurrency may return 0 when the number is unknown, and there must be at least one
    // job.
    unsigned firstSeed = 1, jobs = std::max(std::thread::hardware_concurrency(), 1u);
    std::filesystem::path shotFolder;

    CLI::App app(
        "Plays the game at random, and says what goes wrong. QUILLBROOK_LOG=debug shows every move.");
    app.add_option("--frames", frames, "how many to play at least")->capture_default_str();
    app.add_option("--seed", firstSeed, fmt::format("the first; each plays {} frames", framesPerSeed));
    app.add_option("-j,--jobs", jobs, "how many seeds to play at once")->check(CLI::PositiveNumber);
    app.add_option("--shots", shotFolder, "a folder for pictures of the faults");
    CLI11_PARSE(app, count, arguments);

    // Rounded up: 1'000'000 frames make 50 seeds, 20'001 make 2.
    const int seeds = int((frames + framesPerSeed - 1) / framesPerSeed);
    const auto failed =
        RunInProcesses(seeds, jobs, [&](int index) { return Survives(firstSeed + index, shotFolder); });
    // One frame is rounded up to one whole seed, so this repeats the failed seed at full length
    // and no other.
    for (const int index : failed) fmt::print("To see it again: --seed {} --frames 1\n", firstSeed + index);
    fmt::print("{} of {} seeds found nothing in {} frames each\n", seeds - failed.size(), seeds,
               framesPerSeed);
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
