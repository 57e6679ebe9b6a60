/*
 * Answers the game's questions about its machine, mostly by passing them on to the current
 * engine's setup, so an engine has to be running. The device's id takes more work: it is read from
 * the data folder at the first request, made and written when no sound one is there, and then
 * remembered. The flags and the remembered id are game-wide, so each launch starts without them.
 * OpenInBrowser needs no engine and starts a process of its own.
 */
#include "engine/device/device.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

#include "base/log.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/game_wide.h"

namespace {

bool& wantsToQuit = GameWide(false);
std::string& knownId = GameWide<std::string>();
bool& idWasSetAside = GameWide(false);

const DeviceSetup& Setup() { return Engine::Current().setup.device; }

// Exactly the form that ReadOrMakeId makes. Capital hex digits do not count.
bool IsId(std::string_view text) {
    constexpr std::size_t digits = 32;
    return text.size() == digits && text.find_first_not_of("0123456789abcdef") == text.npos;
}

// Readable by its owner only, since it signs for the device; and whole or not at all.
bool WriteSecret(const std::filesystem::path& file, std::string_view text) {
    // The text goes into a draft in the same folder, because a rename there replaces the file in
    // one step, and a crash does not leave half an id under the real name.
    const std::string draft = file.string() + ".new";
    const int handle = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (handle < 0) return false;
    // A short write counts as a failure. The fsync comes before the rename, or the new name could
    // reach the disk ahead of its contents.
    const bool written =
        write(handle, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(handle) == 0;
    close(handle);
    std::error_code error;
    if (written) std::filesystem::rename(draft, file, error);
    if (!written || error) std::filesystem::remove(draft, error);
    return written && !error;
}

// A damaged id is kept beside the new one, as a damaged save is: it is the only key to the scores it saved.
void SetAside(const std::filesystem::path& file) {
    std::string aside;
    // The empty name lets the first pass in. If .damaged-1 is taken, the next try is .damaged-2,
    // so an id set aside earlier is not overwritten.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    Log::Error("The device's id {} was damaged, and has been set aside as {}", file.string(), aside);
    idWasSetAside = true;
}

std::string ReadOrMakeId(const std::filesystem::path& file) {
    std::error_code error;
    const auto text = ReadFile(file);
    // Trim drops the newline that is written after the id, which would make it 33 characters long.
    // A file without text fails IsId too.
    if (std::string id(Trim(text.value_or(""))); IsId(id)) {
        // Earlier builds left it readable by all.
        std::filesystem::permissions(
            file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
        return id;
    }
    // Also one that cannot be read: it is not written over.
    if (std::filesystem::exists(file, error)) SetAside(file);

    std::random_device noise;
    // Four draws of 32 bits, each padded to eight digits, make the 32 that IsId asks for.
    // Unpadded, a draw of 255 would add only "ff".
    std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", noise(), noise(), noise(), noise());
    // An id that could not be written still serves this launch, through knownId.
    if (!WriteSecret(file, id + "\n")) Log::Error("{} cannot be written", file.string());
    return id;
}

}  // namespace

bool Device::IsPhone() { return Setup().platform == Platform::Phone; }

const std::filesystem::path& Device::DataFolder() { return Setup().dataFolder; }

const std::filesystem::path& Device::ResourceFolder() { return Engine::Current().setup.resources; }

const std::string& Device::Id() {
    if (knownId.empty()) knownId = ReadOrMakeId(DataFolder() / "device-id");
    return knownId;
}

// Says false until Id has been called in this launch, since only reading the file finds the
// damage.
bool Device::IdWasSetAside() { return idWasSetAside; }

DateTime Device::Now() { return Setup().now(); }

DateTime Device::UtcNow() { return Setup().utcNow(); }

bool Device::HasNetwork() { return Setup().hasNetwork(); }

void Device::OpenLink(const std::string& link) {
    if (link.starts_with("http://") || link.starts_with("https://")) return Setup().openLink(link);
    Log::Warning("Not opening a link that is neither http nor https");
}

void Device::Vibrate() { Setup().vibrate(); }

// Only sets a flag: whoever runs the frames has to ask WantsToQuit.
void Device::Quit() { wantsToQuit = true; }

bool Device::WantsToQuit() { return wantsToQuit; }

void OpenInBrowser(const std::string& link) {
    std::string program = "xdg-open", argument = link;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return Log::Warning("There is no {} to open {}", program, link);
    // Waiting for the child keeps it from staying a zombie once it ends, and a detached thread
    // does that without holding up the game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
