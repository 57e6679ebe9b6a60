#pragma once

#include <algorithm>
#include <chrono>

namespace wire {

// Seconds of a clock that never jumps.
inline double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// So many messages a second, with a second's worth saved up for bursts.
class Allowance {
public:
    explicit Allowance(double perSecond) : perSecond(perSecond), left(perSecond) {}

    bool Spend(double now) {
        left = std::min(perSecond, left + (now - countedAt) * perSecond);
        countedAt = now;
        if (left < 1) return false;
        --left;
        return true;
    }

private:
    double perSecond;
    double left;
    double countedAt = 0;
};

}  // namespace wire
