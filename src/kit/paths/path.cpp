/*
 * Turns elapsed seconds into a place on the route without keeping any state: it counts the legs of
 * one round, reduces the time to that round and walks the legs until the time runs out within one.
 */
#include "kit/paths/path.h"

#include <cmath>

Path::Place Path::At(float seconds) const {
    const int count = static_cast<int>(points.size());
    if (count < 2 || speed <= 0) return {.offset = points.empty() ? Vec2{} : points.front()};

    const int legs = cycle == Cycle::Once ? count - 1 : cycle == Cycle::Loop ? count : 2 * (count - 1);
    // Three points back and forth make 4 legs with stops 0, 1, 2, 1, 0; as a loop they make 3 legs
    // with stops 0, 1, 2, 0.
    const auto stop = [&](int index) { return index < count ? index : legs - index; };
    const auto travelTime = [&](int leg) {
        return glm::distance(points[stop(leg)], points[stop(leg + 1)]) / speed;
    };

    float round = 0;
    for (int leg = 0; leg < legs; ++leg) round += pause + travelTime(leg);
    // Coinciding points without a pause make a round of 0, by which fmod would give NaN.
    if (cycle != Cycle::Once && round > 0) seconds = std::fmod(seconds, round);

    for (int leg = 0; leg < legs; ++leg) {
        seconds -= pause;
        const float time = travelTime(leg);
        if (seconds < time) {
            // Zero or less means that the rest at the leg's start is not over yet.
            const float part = seconds > 0 ? seconds / time : 0;
            const float covered = eased ? glm::smoothstep(0.f, 1.f, part) : part;
            const Vec2 from = points[stop(leg)], to = points[stop(leg + 1)];
            return {.offset = from + (to - from) * covered, .nextPoint = stop(leg + 1)};
        }
        seconds -= time;
    }
    return {.offset = points[stop(legs)], .nextPoint = stop(legs), .finished = cycle == Cycle::Once};
}
