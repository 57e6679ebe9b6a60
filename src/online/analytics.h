#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Data;

namespace online {

struct AnalyticsEvent {
    struct Parameter {
        std::string name;
        int64_t value = 0;
        bool operator==(const Parameter&) const = default;
    };

    bool operator==(const AnalyticsEvent&) const = default;

    std::string name;
    // In the order given. Names may be empty and may repeat.
    std::vector<Parameter> parameters;
};

// Keeps what the player does as JSON lines in the data folder: the newest in one file, and one file before
// it.
class Analytics {
public:
    // The standard events, parameters and user properties.
    static constexpr auto levelUp = "level_up";
    static constexpr auto levelStart = "level_start";
    static constexpr auto tutorialBegin = "tutorial_begin";
    static constexpr auto tutorialComplete = "tutorial_complete";
    static constexpr auto score = "score";
    static constexpr auto levelName = "level_name";
    static constexpr auto signUpMethod = "sign_up_method";

    static constexpr size_t defaultFileLimit = 512 * 1024;

    explicit Analytics(const std::filesystem::path& dataFolder, size_t fileLimit = defaultFileLimit);

    void LogEvent(std::string name, std::vector<AnalyticsEvent::Parameter> parameters = {});
    void SetUserProperty(std::string_view name, std::string_view value);
    void SetCurrentScreen(std::string_view name, std::string_view screenClass);
    void LogScreenView(std::string_view name);

    // Hears every event. Screens and user properties are not events.
    std::function<void(const AnalyticsEvent&)> onEvent;

private:
    void Write(Data record);

    std::filesystem::path path;
    size_t fileLimit;
    size_t fileSize = 0;
    std::ofstream file;
};

}  // namespace online
