/*
 * Breaks one resource at a time in a copy of the installation, runs the real program on it, and
 * checks its exit status and what it wrote to standard error. The file is put back after each
 * case, so that the next one meets a single fault.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/application.h"
#include "base/folders.h"
#include "base/text.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;

// One case: the first place where the text "sound" stands in the file is replaced by "broken". An
// empty "named" asks nothing more of the message, since an empty text is found in any other.
struct Breakage {
    std::string file;
    std::string sound, broken;  // without these, the file is missing
    std::string named;          // by the message, besides the file
};

const Breakage breakages[] = {
    {"configuration.json"},
    {"configuration.json", R"("phone")", R"("toaster")", "platform"},
    {"configuration.json", R"("server": ")", R"("server": "::)", "server"},
    {"Json/Booster.json"},
    {"Json/Hero.json", R"("price_gold": 0)", R"("price_gold": "free")", "price_gold"},
    {"Json/Spin.json", "{", "{{", "line"},
    {"scenes/index.json", R"("scenes")", R"("seens")", "seens"},
    {"scenes/Menu.json"},
    {"scenes/Menu.json", R"("Canvas")", R"("Kanvas")", "Kanvas"},
    {"scenes/Boot.json", R"("Boot": {})", R"("Boot": {"speed": 1})", "speed"},
    {"templates/Gui/Toast.json", "{", R"({"opacity": [],)", "opacity"},
    {"templates/Gui/Toast.json", "{", R"({"extends": "Gui/Toast",)", "itself"},
};

TEST(BrokenFiles, EachEndsTheRealProgramWithOneMessageThatNamesTheFileAndTheKey) {
    const Installation installation = Installation::Find();
    const ScratchFolder copy;
    fs::copy(ProgramFolder() / "quillbrook", copy.path / "quillbrook");
    // The resources are copied because the cases write to them. The baked files stay untouched, so
    // a link is enough.
    fs::copy(installation.resources, copy.path / "resources", fs::copy_options::recursive);
    fs::create_symlink(installation.baked, copy.path / "baked");
    // A program that hangs is ended by timeout with status 124, which fails the check below. The
    // log is emptied by each run, so it holds the message of one case.
    const std::string command = fmt::format(
        "cd '{}' && QUILLBROOK_LOG=error SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
        "timeout 30 ./quillbrook --data-dir save 2> log",
        copy.path.string());

    for (const auto& [name, sound, broken, named] : breakages) {
        SCOPED_TRACE(name + " " + broken);
        const fs::path file = copy.path / "resources" / name;
        const std::string original = ReadFile(file).value();
        fs::remove(file);
        // If the text is not in the file, replace throws and the test fails, rather than running a
        // case in which nothing is broken.
        if (!sound.empty())
            ReplaceFile(file, std::string(original).replace(original.find(sound), sound.size(), broken));

        EXPECT_EQ(std::system(command.c_str()), W_EXITCODE(EXIT_FAILURE, 0));
        const std::string log = ReadFile(copy.path / "log").value();
        EXPECT_THAT(Split(Trim(log), '\n'), ElementsAre(AllOf(HasSubstr(name), HasSubstr(named))));
        ReplaceFile(file, original);
    }
}

}  // namespace
