/*
 * Starts Xvfb with its screen kept in a file of a scratch folder, points this process's
 * environment at that display, and reads pictures straight from the file. Input goes the other
 * way, through xdotool. Tests take a picture, act, and wait until enough sampled pixels differ
 * from it.
 */
#include "support/virtual_screen.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>
#include <utility>

#include "base/folders.h"
#include "base/text.h"

namespace {

using namespace std::chrono_literals;

constexpr int width = 1280, height = 720;
constexpr int pixelBytes = 4;

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(5ms)) {
        if (condition()) return true;
    }
    return false;
}

}  // namespace

Program::Program(const std::string& command) {
    // With exec the program takes the place of the shell, so the id is its own and the signal from
    // Stop reaches it.
    const std::string line = "exec " + command;
    const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
    if (posix_spawnp(&id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw std::runtime_error("cannot run " + command);
}

int Program::Stop() {
    int status = 0;
    // Clearing the id makes a second Stop, such as the destructor's, do nothing and return 0,
    // rather than signal an id that may belong to another process by then.
    if (id != 0 && kill(id, SIGTERM) == 0) waitpid(std::exchange(id, 0), &status, 0);
    return status;
}

// Xvfb picks a free display and writes its number to the file "display". The folder is declared
// before the server, so it is there first and goes last.
VirtualScreen::VirtualScreen()
    : server(fmt::format("Xvfb -displayfd 1 -screen 0 {0}x{1}x24 -fbdir {2} -nolisten tcp > {2}/display",
                         width, height, folder.path.string())) {
    const auto number = [this] { return ReadFile(folder.path / "display").value_or(""); };
    // The file may be empty or half written at first. The newline shows that the number is
    // complete.
    if (!Eventually([&] { return number().ends_with('\n'); }))
        throw std::runtime_error("Xvfb does not start");
    setenv("DISPLAY", fmt::format(":{}", Trim(number())).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
}

std::string VirtualScreen::GameCommand(const std::filesystem::path& dataFolder) {
    return fmt::format("env QUILLBROOK_LOG=error '{}/quillbrook' --data-dir '{}'", ProgramFolder().string(),
                       dataFolder.string());
}

void VirtualScreen::Do(const std::string& action) const {
    if (std::system(("xdotool " + action).c_str()) != 0) throw std::runtime_error("xdotool cannot " + action);
}

// Xvfb keeps its screen at the end of a file.
std::string VirtualScreen::Picture() const {
    const std::string file = ReadFile(folder.path / "Xvfb_screen0").value();
    // The pixels take 4 * 1280 * 720 = 3686400 bytes, and what comes before them is a header.
    return file.substr(file.size() - std::size_t(pixelBytes) * width * height);
}

float VirtualScreen::ShareChangedSince(std::string_view picture) const {
    constexpr std::size_t oneIn = 61;
    const std::string now = Picture();
    float changed = 0, seen = 0;
    // One pixel in 61 is looked at. As 21 * 61 = 1281, the samples move one column on from the
    // first row to the second, and do not stand in fixed columns. Only three of the four bytes
    // hold colour.
    for (std::size_t at = 0; at < picture.size(); at += oneIn * pixelBytes, ++seen)
        changed += now.compare(at, 3, picture, at, 3) != 0;
    return changed / seen;
}

bool VirtualScreen::AwaitChangeFrom(std::string_view picture) const {
    return Eventually([&] { return ShareChangedSince(picture) > 0.9f; });
}
