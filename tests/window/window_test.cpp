#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "base/text.h"
#include "support/game.h"
#include "support/scratch_folder.h"

namespace {

constexpr int width = 1280, height = 720;

// A shell command that runs until it is stopped.
class Program {
public:
    explicit Program(const std::string& command) {
        const std::string line = "exec " + command;
        const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
        if (posix_spawnp(&id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw std::runtime_error("cannot run " + command);
    }
    Program(const Program&) = delete;
    ~Program() { Stop(); }

    // Its wait status: 0 when it ends in good order.
    int Stop() {
        int status = 0;
        if (id != 0 && kill(id, SIGTERM) == 0) waitpid(std::exchange(id, 0), &status, 0);
        return status;
    }

private:
    pid_t id = 0;
};

bool Eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 600; ++tries, std::this_thread::sleep_for(100ms)) {
        if (condition()) return true;
    }
    return false;
}

// Four bytes a pixel, from the end of the file in which Xvfb keeps its screen.
std::string Picture(const std::filesystem::path& folder) {
    const std::string file = ReadFile(folder / "Xvfb_screen0").value();
    return file.substr(file.size() - 4 * width * height);
}

float ShareChanged(std::string_view before, std::string_view after) {
    int changed = 0;
    for (std::size_t at = 0; at < before.size(); at += 4)
        changed += before.substr(at, 3) != after.substr(at, 3);
    return float(changed) / (width * height);
}

TEST(Window, ShowsTheHomeScreenAndAClickOnPlayChangesThePicture) {
    const Vec2 play = Launch().Run(2s).FindButton("Play")->pixel;

    const ScratchFolder scratch;
    const std::string folder = scratch.path;
    const Program server(
        fmt::format("Xvfb -displayfd 1 -screen 0 {}x{}x24 -fbdir {} -nolisten tcp > {}/display", width,
                    height, folder, folder));
    ASSERT_TRUE(Eventually([&] { return ReadFile(folder + "/display").value_or("").ends_with('\n'); }));
    const std::string onDisplay = fmt::format("env DISPLAY=:{} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy",
                                              Trim(*ReadFile(folder + "/display")));
    const std::string empty = Picture(folder);

    Program game(fmt::format("{} '{}' --data-dir {}/save", onDisplay, GAME_PROGRAM, folder));
    ASSERT_TRUE(Eventually([&] { return ShareChanged(empty, Picture(folder)) > 0.9f; }));
    std::this_thread::sleep_for(2s);
    const std::string home = Picture(folder);
    std::this_thread::sleep_for(1s);
    ASSERT_LT(ShareChanged(home, Picture(folder)), 0.5f) << "left alone, only its details move";

    ASSERT_EQ(
        std::system(
            fmt::format("{} xdotool mousemove {} {} click 1", onDisplay, int(play.x), int(play.y)).c_str()),
        0);
    EXPECT_TRUE(Eventually([&] { return ShareChanged(home, Picture(folder)) > 0.9f; }));
    EXPECT_EQ(game.Stop(), 0);
}

}  // namespace
