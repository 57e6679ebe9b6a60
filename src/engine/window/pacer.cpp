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
    if (std::abs(passed - 1) < jitter) return 1;
    owed += passed;
    const double due = std::floor(owed);
    owed -= due;
    return int(std::min<double>(due, mostStepsAtOnce));
}
