#include "engine/window/pacer.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"

namespace {
// A frame this close to one step counts as one, or the clock's jitter would make some run none and others
// two.
constexpr double jitter = 0.12;
}  // namespace

int Pacer::StepsAfter(double seconds) {
    const double passed = seconds * Time::framesPerSecond;
    if (std::abs(passed - 1) < jitter) {
        // Jitter cancels out. A display that is a little fast or slow does not, and is made up for.
        drift += passed - 1;
        const int correction = int(drift);
        drift -= correction;
        return 1 + correction;
    }
    owed += passed;
    const double due = std::floor(owed);
    owed -= due;
    return int(std::min<double>(due, mostStepsAtOnce));
}
