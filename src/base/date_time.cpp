/*
 * Converts date-times to and from their one text form, compares them by calendar day and reads the
 * clock. ParseDateTime relies on ToText: it builds a moment leniently, then accepts it only if it
 * prints as the same text.
 */
#include "base/date_time.h"

#include <fmt/format.h>

#include <ctime>

#include "base/text.h"

using namespace std::chrono;

std::string ToText(DateTime moment) {
    // floor rounds down before 1970 too, so the time of day is not negative.
    const auto midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(floor<seconds>(moment - midnight));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    if (text.ends_with('Z')) text.remove_suffix(1);
    if (text.size() != std::size("2026-01-05T10:00:00") - 1) return std::nullopt;

    // Unreadable digits count as 0 here and are caught by the checks below. T25:00:00 turns into
    // 01:00 of the next day, which prints differently.
    const auto number = [&](size_t at, size_t digits) {
        return ParseInt(text.substr(at, digits)).value_or(0);
    };
    const year_month_day date(year(number(0, 4)), month(number(5, 2)), day(number(8, 2)));
    if (!date.ok()) return std::nullopt;
    const DateTime moment =
        sys_days(date) + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));

    // A wrong separator, a stray letter or a 25th hour does not survive the way back.
    if (ToText(moment) != text) return std::nullopt;
    return moment;
}

bool SameDay(DateTime first, DateTime second) { return floor<days>(first) == floor<days>(second); }
bool IsLaterDay(DateTime moment, DateTime than) { return floor<days>(moment) > floor<days>(than); }

DateTime UtcNow() { return floor<milliseconds>(system_clock::now()); }

DateTime LocalNow() {
    const DateTime now = UtcNow();
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    // At an offset of 7200 seconds, 10:00 UTC reads 12:00.
    return now + seconds(local.tm_gmtoff);
}
