/*
 * Writes the first line of a kind at once and counts the rest until a second has passed. The count
 * comes out with that kind's next written warning or at a flush, whichever is first.
 */
#include "server/rooms/throttled_log.h"

#include "base/log.h"

namespace server {
namespace {

constexpr double period = 1;

void WriteCount(const std::string& kind, int count) {
    Log::Warning("{} more in the last second: {}", count, kind);
}

}  // namespace

void ThrottledLog::Warn(const std::string& kind, const std::string& line, double now) {
    auto [entry, added] = kinds.try_emplace(kind);
    Kind& counted = entry->second;
    // A kind just added has a writtenAt of 0, so without the check of added, a first warning at a
    // time of 0.5 would be counted and not written.
    if (!added && now - counted.writtenAt < period) {
        ++counted.left;
        return;
    }
    if (counted.left > 0) WriteCount(kind, counted.left);
    Log::Warning("{}", line);
    counted = {now, 0};
}

void ThrottledLog::Flush(double now) {
    std::erase_if(kinds, [&](auto& entry) {
        auto& [kind, counted] = entry;
        if (now - counted.writtenAt < period) return false;
        if (counted.left > 0) WriteCount(kind, counted.left);
        return true;
    });
}

}  // namespace server
