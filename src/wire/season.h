#pragma once

#include <cstdint>

#include "base/date_time.h"

namespace wire {

// A week of the arena, in UTC and so the same for everyone.
struct Season {
    static constexpr auto length = std::chrono::days(7);
    static constexpr DateTime firstStart =
        std::chrono::sys_days(std::chrono::year(2019) / 6 / 3) + std::chrono::minutes(1);

    // A moment on the boundary belongs to the new season.
    static constexpr Season At(DateTime moment) { return {(moment - firstStart) / length + 1}; }

    constexpr DateTime Start() const { return firstStart + (number - 1) * length; }
    constexpr DateTime End() const { return Start() + length; }

    int64_t number = 1;
};

}  // namespace wire
