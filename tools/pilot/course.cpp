/*
 * Foresees where boxes will be, and whether a sword can reach one, from the plain values of a
 * single moment.
 */
#include "pilot/course.h"

#include <algorithm>

namespace {

constexpr float guessSeconds = 1.5f;
constexpr float longestShot = 11;
constexpr float shortestShot = 1.2f;
constexpr float bladeHalfHeight = 0.3f;

}  // namespace

Rect Track::OnPath(float seconds) const {
    // The box already stands where the path has it now, so only the change of offset is added:
    // from 3 to 5 moves it by 2.
    return box.Moved(path->At(pathSeconds + seconds).offset - path->At(pathSeconds).offset);
}

// At a speed of 4 it is 6 further on after 1.5 seconds, and still 6 after 3.
Rect Track::Guessed(float seconds) const { return box.Moved(velocity * std::min(seconds, guessSeconds)); }

Rect Track::Range() const {
    Rect range = box.Union(Guessed(guessSeconds));
    if (!path) return range;
    const Vec2 now = path->At(pathSeconds).offset;
    for (const Vec2 point : path->points) range = range.Union(box.Moved(point - now));
    return range;
}

bool Course::HasShot(Vec2 from, float side, const Rect& target) const {
    const float nearEdge = side > 0 ? target.min.x : target.max.x;
    const float distance = (nearEdge - from.x) * side;
    if (distance < shortestShot || distance > longestShot) return false;
    if (from.y < target.min.y || from.y > target.max.y) return false;

    // Stops 0.2 short, so that the target does not count as being in its own way.
    const float end = nearEdge - side * 0.2f;
    const Rect flight{{std::min(from.x, end), from.y - bladeHalfHeight},
                      {std::max(from.x, end), from.y + bladeHalfHeight}};
    if (std::ranges::any_of(monsters, [&](const Track& monster) { return monster.box.Overlaps(flight); }))
        return false;
    return std::ranges::none_of(
        solids, [&](const Solid& solid) { return !solid.oneWay && solid.track.box.Overlaps(flight); });
}
