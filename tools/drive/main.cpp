/*
 * Reads the options, builds one game from them and hands it to Drive together with the standard
 * streams. The exit code tells only whether that ran through, as failed commands are reported in
 * their answers.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "base/log.h"
#include "base/text.h"
#include "drive/driver.h"
#include "support/game.h"

namespace {

// What cannot be read as a number becomes 0, which is below the smallest size, so one comparison
// catches both bad text and bad sizes: "1280x" gives 1280 and 0, and the clamp raises the 0 to 64.
glm::ivec2 ParseSize(std::string_view text) {
    constexpr int smallest = 64, largest = 8192;
    const auto [width, height] = SplitOnce(text, 'x');
    const glm::ivec2 size{ParseInt(width).value_or(0), ParseInt(height).value_or(0)};
    if (size != glm::clamp(size, smallest, largest))
        throw std::runtime_error("--size is written like 1280x720");
    return size;
}

}  // namespace

// The try spans the whole body, so a bad size or a game that cannot be built is logged as well.
int main(int count, char** arguments) try {
    GameOptions game;
    std::string dataFolder, size = "1280x720";
    CLI::App options("Quillbrook without a window, driven by one JSON array a line");
    options.add_option("--data-dir", dataFolder, "Where the save lives; a scratch folder otherwise");
    options.add_option("--seed", game.seed, "Seeds the game's chance")->capture_default_str();
    options.add_option("--now", game.now, "Where the device's clock starts")->capture_default_str();
    options.add_option("--server", game.server, "HOST:PORT; none answers otherwise");
    options.add_option("--size", size, "The screen, in pixels")->capture_default_str();
    options.add_flag("--realtime", game.realtime, "Frames keep the wall clock's pace");
    // Returns from main by itself on --help or a bad option, before a game is built.
    CLI11_PARSE(options, count, arguments);

    game.dataFolder = dataFolder;
    game.size = ParseSize(size);
    Game driven(game);
    Drive(driven, std::cin, std::cout);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
