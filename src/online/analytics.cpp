/*
 * Appends each record as one line of JSON, and moves the file aside before it would grow past its
 * limit. The public methods build the records, and Write adds the time, keeps count in `fileSize`
 * and flushes each line.
 */
#include "online/analytics.h"

#include "base/data.h"
#include "base/date_time.h"

namespace online {

Analytics::Analytics(const std::filesystem::path& dataFolder, size_t fileLimit)
    : path(dataFolder / "analytics.jsonl"), fileLimit(fileLimit) {
    std::error_code missing;
    const size_t size = std::filesystem::file_size(path, missing);
    // With no file yet the size stays 0, which makes Write start a new one.
    if (!missing) fileSize = size;
}

void Analytics::LogEvent(std::string name, std::vector<AnalyticsEvent::Parameter> parameters) {
    Data pairs = Data::List();
    for (const auto& parameter : parameters) {
        // A list of pairs keeps the order and any repeated names. A double holds whole numbers
        // exactly up to 2^53.
        pairs.Elements().push_back(Data::List({parameter.name, static_cast<double>(parameter.value)}));
    }
    Write(Data::Object({{"event", name}, {"parameters", pairs}}));
    if (onEvent) onEvent({std::move(name), std::move(parameters)});
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    Write(Data::Object({{"property", std::string(name)}, {"value", std::string(value)}}));
}

void Analytics::SetCurrentScreen(std::string_view name, std::string_view screenClass) {
    Write(Data::Object({{"screen", std::string(name)}, {"class", std::string(screenClass)}}));
}

void Analytics::LogScreenView(std::string_view name) { Write(Data::Object({{"view", std::string(name)}})); }

// A full or read-only disk loses analytics and nothing else, so failures pass in silence.
void Analytics::Write(Data record) {
    record.Set("time", ToText(UtcNow()));
    const std::string line = record.Json() + '\n';
    // With a limit of 100 and 95 bytes used, a line of 10 goes into a new file.
    if (fileSize + line.size() > fileLimit) {
        file.close();
        std::error_code ignored;
        std::filesystem::rename(path, std::filesystem::path(path).replace_extension("old.jsonl"), ignored);
        fileSize = 0;
    }
    // Truncating matters when the rename failed: the full file is then emptied instead of growing
    // on.
    if (!file.is_open()) file.open(path, fileSize == 0 ? std::ios::trunc : std::ios::app);
    file << line << std::flush;
    fileSize += line.size();
}

}  // namespace online
