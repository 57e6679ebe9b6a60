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

TEST(Refusals, EachIsShownInABoxAsWellAsOnStandardError) {
    const std::string fullDisk =
        "mount -t tmpfs -o size=16k tmpfs save && head -c 65536 /dev/zero > save/filler;";
    const Refusal refusals[] = {
        {"a second game", "", "Another game is using"},
        {"a full disk", fullDisk, "The disk is full"},
        {"a read-only folder", "mount -t tmpfs -o ro tmpfs save;", "cannot be written"},
    };
    const VirtualScreen screen;

    for (const auto& [what, before, says] : refusals) {
        SCOPED_TRACE(what);
        if (!before.empty() && !CanMakeFolders()) {
            std::cout << "Skipping " << what << ": it takes root and a mount namespace\n";
            continue;
        }
        const ScratchFolder folder;
        fs::create_directory(folder.path / "save");
        std::optional<SaveFile> first;
        if (before.empty()) first.emplace(folder.path / "save");

        Program refused(fmt::format(
            "{}sh -c \"cd '{}' && {} timeout 30 '{}/quillbrook' --data-dir save 2> log; echo \\$? > ended\"",
            before.empty() ? "" : "unshare -m ", folder.path.string(), before, ProgramFolder().string()));

        const auto ended = [&] { return ReadFile(folder.path / "ended"); };
        std::string box;
        for (int wait = 0; wait < 600 && box.empty() && !ended(); ++wait) {
            std::this_thread::sleep_for(50ms);
            box = ShownBox();
        }
        ASSERT_FALSE(box.empty()) << "no box";
        EXPECT_FALSE(ended()) << "the game waits for the player to read it";
        screen.Do("key --window " + box + " Return");
        for (int wait = 0; wait < 200 && !ended(); ++wait) std::this_thread::sleep_for(50ms);
        EXPECT_EQ(Trim(ended().value_or("")), "1");
        EXPECT_THAT(ReadFile(folder.path / "log").value_or(""), HasSubstr(says));
    }
}

}  // namespace
