#pragma once

#include <optional>
#include <string>

enum class TypeTimerShow { Hours, Minutes };

// "00:20:00" or "20:00".
std::string ClockText(double seconds, TypeTimerShow format);

// "3 days 4 hours", "1 h 5 m 3 s ", "5 m 03 s " or " 07 s ". Under a second there is nothing to say.
std::optional<std::string> TimeLeftText(double seconds);
