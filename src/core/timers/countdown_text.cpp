/*
 * Turns a number of seconds into text, as a clock or in words.
 */
#include "core/timers/countdown_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace {

auto Parts(double seconds) {
    // Fractions are cut off and negative times count as zero: 59.9 becomes 59, and -3 becomes 0.
    return std::chrono::hh_mm_ss(std::chrono::seconds(static_cast<std::int64_t>(std::max(seconds, 0.0))));
}

}  // namespace

std::string ClockText(double seconds, TypeTimerShow format) {
    const auto left = Parts(seconds);
    const auto h = left.hours().count(), m = left.minutes().count(), s = left.seconds().count();
    // The shorter form leaves the hours out: 3700 seconds give "01:01:40" with hours and "1:40"
    // without.
    return format == TypeTimerShow::Hours ? fmt::format("{:02}:{:02}:{:02}", h, m, s)
                                          : fmt::format("{}:{:02}", m, s);
}

std::optional<std::string> TimeLeftText(double seconds) {
    constexpr int hoursADay = 24;
    const auto left = Parts(seconds);
    const auto h = left.hours().count(), m = left.minutes().count(), s = left.seconds().count();
    // The hours run on past 23: 93600 seconds are 26 hours, which read "1 days 2 hours".
    if (h >= hoursADay) return fmt::format("{} days {} hours", h / hoursADay, h % hoursADay);
    if (h > 0) return fmt::format("{} h {} m {} s ", h, m, s);
    if (m > 0) return fmt::format("{} m {:02} s ", m, s);
    if (s > 0) return fmt::format(" {:02} s ", s);
    return std::nullopt;
}
