#include "engine/device/device.h"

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

const DeviceSetup& Setup() { return Engine::Current().setup.device; }

std::string ReadOrMakeId(const std::filesystem::path& file) {
    constexpr std::size_t digits = 32;
    std::string id(Trim(ReadFile(file).value_or("")));
    if (id.size() == digits && id.find_first_not_of("0123456789abcdef") == id.npos) return id;

    std::random_device noise;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", noise(), noise(), noise(), noise());
    if (!(std::ofstream(file) << id << std::endl)) Log::Error("{} cannot be written", file.string());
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

DateTime Device::Now() { return Setup().now(); }

DateTime Device::UtcNow() { return Setup().utcNow(); }

bool Device::HasNetwork() { return Setup().hasNetwork(); }

void Device::OpenLink(const std::string& link) {
    if (link.starts_with("http://") || link.starts_with("https://")) return Setup().openLink(link);
    Log::Warning("Not opening a link that is neither http nor https");
}

void Device::Vibrate() { Setup().vibrate(); }

void Device::Quit() { wantsToQuit = true; }

bool Device::WantsToQuit() { return wantsToQuit; }

void OpenInBrowser(const std::string& link) {
    std::string program = "xdg-open", argument = link;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return Log::Warning("There is no {} to open {}", program, link);
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
