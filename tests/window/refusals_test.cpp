#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <thread>

#include "base/folders.h"
#include "base/text.h"
#include "engine/storage/save_file.h"
#include "support/virtual_screen.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;
using namespace std::chrono_literals;

// A folder that is full or read-only is made in a mount namespace of the game's own, which root alone may
// open.
bool CanMakeFolders() { return geteuid() == 0 && std::system("unshare -m true 2>/dev/null") == 0; }

// The id of the box's window, once there is one.
std::string ShownBox() {
    std::string id(32, '\0');
    FILE* answer = popen(
        "xwininfo -int -name Quillbrook 2>/dev/null | sed -n 's/.*Window id: \\([0-9]*\\).*/\\1/p'", "r");
    id.resize(std::fread(id.data(), 1, id.size(), answer));
    pclose(answer);
    return std::string(Trim(id));
}

struct Refusal {
    std::string what;
    std::string before;  // shell commands that prepare the data folder "save"
    std::string says;
};

TEST(Refusals, WithoutADisplayTheGameSaysSoInOneLineAndEndsInFailure) {
    const ScratchFolder folder;
    const std::string command = fmt::format(
        "cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{0}' "
        "timeout 30 '{1}/quillbrook' --data-dir save 2> log",
        folder.path.string(), ProgramFolder().string());
    EXPECT_EQ(std::system(command.c_str()), W_EXITCODE(EXIT_FAILURE, 0));
    EXPECT_THAT(Split(Trim(ReadFile(folder.path / "log").value()), '\n'),
                ElementsAre(HasSubstr("There is no display")));
}

// Every refusal at launch takes the same way to the box, which a second game on the folder shows. A full disk
// or a read-only folder is made in a mount namespace, where a box may not reach the display on every machine,
// so there the refusal's words and the game's end are what is checked, and a box is closed if one shows.
TEST(Refusals, EachIsShownInABoxAsWellAsOnStandardError) {
    const auto disk = [](int filled) {
        return fmt::format(
            "mount -t tmpfs -o size=16k tmpfs save && head -c {} /dev/zero > save/filler 2>/dev/null;",
            filled);
    };
    const Refusal refusals[] = {
        {"a second game", "", "Another game is using"},
        {"a full disk", disk(65536), "The disk is full"},
        {"a disk that fills while the save is made", disk(4096), "The disk is full"},
        {"a read-only folder", "mount -t tmpfs -o ro tmpfs save;", "cannot be written"},
    };
    const VirtualScreen screen;

    for (const auto& [what, before, says] : refusals) {
        SCOPED_TRACE(what);
        const bool inNamespace = !before.empty();
        if (inNamespace && !CanMakeFolders()) {
            std::cout << "Skipping " << what << ": it takes root and a mount namespace\n";
            continue;
        }
        const ScratchFolder folder;
        fs::create_directory(folder.path / "save");
        std::optional<SaveFile> first;
        if (!inNamespace) first.emplace(folder.path / "save");

        Program refused(fmt::format(
            "{}sh -c \"cd '{}' && {} timeout -s KILL 30 '{}/quillbrook' --data-dir save 2> log; echo \\$? > "
            "ended\"",
            inNamespace ? "unshare -m " : "", folder.path.string(), before, ProgramFolder().string()));

        const auto ended = [&] { return ReadFile(folder.path / "ended"); };
        const auto log = [&] { return ReadFile(folder.path / "log").value_or(""); };
        std::string box;
        for (int wait = 0; wait < 600 && box.empty() && !ended(); ++wait) {
            std::this_thread::sleep_for(50ms);
            box = ShownBox();
        }
        if (inNamespace && box.empty() && log().find("There is no display") != std::string::npos) {
            std::cout << "Skipping " << what
                      << ": the display cannot be reached from a mount namespace here\n";
            continue;
        }
        if (!inNamespace) {
            ASSERT_FALSE(box.empty())
                << "no box; the game ended with " << ended().value_or("nothing") << " and wrote: " << log();
            EXPECT_FALSE(ended()) << "the game waits for the player to read it";
        }
        if (!box.empty()) screen.Do("key --window " + box + " Return");
        for (int wait = 0; wait < 200 && !ended(); ++wait) std::this_thread::sleep_for(50ms);
        EXPECT_EQ(Trim(ended().value_or("")), "1") << log();
        EXPECT_THAT(log(), HasSubstr(says));
    }
}

}  // namespace
