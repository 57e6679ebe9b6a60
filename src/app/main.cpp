/*
 * Turns the command line into one run of the game and its outcome into an exit code. Play finds
 * the installation, chooses the server, builds the game and then hands its frames to the window's
 * loop. Failures inside Play are logged and shown in a message box, while earlier ones are just
 * logged by main's outer handler.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/application.h"
#include "base/folders.h"
#include "base/log.h"
#include "engine/audio/audio_output.h"
#include "engine/render/screen.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"

namespace {

void Play(const std::filesystem::path& dataFolder, const std::string& serverText) {
    const Installation installation = Installation::Find();
    const auto server =
        serverText.empty() ? installation.online.server : online::ServerAddress::Parse(serverText);
    if (!server) throw std::runtime_error("--server takes HOST:PORT, not " + serverText);

    Application game(installation,
                     {.seed = std::random_device()(),
                      .device = {.dataFolder = dataFolder, .openLink = OpenInBrowser},
                      .audio = OpenSpeakers()},
                     server);
    // Declared after the game, so the window closes before the game is destroyed.
    Window window("Quillbrook", Screen::designSize);
    RunInWindow(window, [&game] { game.Frame(); });
}

}  // namespace

int main(int count, char** arguments) try {
    std::string dataFolder = UserDataFolder("quillbrook"), server;
    CLI::App options("Quillbrook, a platform game");
    options.add_option("--data-dir", dataFolder, "Where the save lives")
        ->type_name("DIR")
        ->capture_default_str();
    options.add_option("--server", server, "The server, in place of the configured one")
        ->type_name("HOST:PORT");
    // This macro returns from main by itself for --help or arguments that it can't parse.
    CLI11_PARSE(options, count, arguments);

    Window::RequireDisplay();
    try {
        Play(dataFolder, server);
    } catch (const std::exception& refusal) {
        Log::Error("{}", refusal.what());
        Window::ShowError("Quillbrook", refusal.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
