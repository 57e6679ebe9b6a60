#pragma once

#include <optional>

#include "base/date_time.h"

namespace server {

// The time that the server tells and counts its seasons by, in UTC.
class Clock {
public:
    explicit Clock(std::optional<DateTime> start) : lead(start ? *start - UtcNow() : DateTime::duration()) {}

    DateTime Now() const { return UtcNow() + lead; }

private:
    DateTime::duration lead;
};

}  // namespace server
