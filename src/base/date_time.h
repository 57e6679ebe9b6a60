#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A reading of a calendar clock. It carries no zone: the device's is local time, the server's is UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// "2026-01-05T10:00:00": the one format in which date-times are stored and sent.
std::string ToText(DateTime moment);
std::optional<DateTime> ParseDateTime(std::string_view text);

bool SameDay(DateTime first, DateTime second);
bool IsLaterDay(DateTime moment, DateTime than);

DateTime UtcNow();
DateTime LocalNow();
