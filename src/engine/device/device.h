#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/date_time.h"

enum class Platform { Phone, Desktop };

// The machine that the game runs on, or a test's stand-in for it.
struct DeviceSetup {
    Platform platform = Platform::Phone;
    std::filesystem::path dataFolder;
    std::function<DateTime()> now = LocalNow;
    std::function<DateTime()> utcNow = UtcNow;
    std::function<bool()> hasNetwork = [] { return false; };
    std::function<void(const std::string&)> openLink = [](const std::string&) {};
    std::function<void()> vibrate = [] {};
};

namespace Device {

bool IsPhone();
const std::filesystem::path& DataFolder();
// The text files of the game itself: tables, scenes, levels.
const std::filesystem::path& ResourceFolder();
// Made at random for each data folder, and kept there. It is the device's secret, from which it signs: the
// name under which others know it is the score board's (online::ScoreBoard::Device).
const std::string& Id();
// The id was damaged at this launch, and a new one was made: the old one lies beside it.
bool IdWasSetAside();

// The calendar clock, in local time.
DateTime Now();
DateTime UtcNow();

bool HasNetwork();
// Only http and https links are opened.
void OpenLink(const std::string& link);
void Vibrate();

// Ends the game after this frame.
void Quit();
bool WantsToQuit();

}  // namespace Device

// Hands a link to the desktop's browser, without a shell.
void OpenInBrowser(const std::string& link);
