/*
 * Computes the wheel's geometry and motion from plain numbers, keeping no state between calls.
 * Sectors and PickByWeight read the same weights, one as angles and one as chances, so a segment's
 * width matches its odds. The other functions shape movement over time and work out how a pin
 * pushes the pointer.
 */
#include "meta/wheel/wheel_rules.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace WheelRules {
namespace {

constexpr float usualPeriod = 0.3f;
// The swing halves this many times before it is over.
constexpr float halvings = 10;
constexpr float radiansInTurn = 2 * std::numbers::pi_v<float>;

float Sum(std::span<const float> weights) { return std::accumulate(weights.begin(), weights.end(), 0.f); }

}  // namespace

std::vector<Sector> Sectors(std::span<const float> weights) {
    std::vector<Sector> sectors;
    for (const float weight : weights) {
        const float span = weight * fullTurn / Sum(weights);
        // Weights 1, 1 and 2 give spans of 90, 90 and 180, starting at -45, 45 and 135.
        sectors.push_back({sectors.empty() ? -span / 2 : sectors.back().start + sectors.back().span, span});
    }
    return sectors;
}

int PickByWeight(std::span<const float> weights, float draw) {
    float left = draw * Sum(weights);
    for (int index = 0; index < std::ssize(weights); ++index) {
        left -= weights[index];
        // With those weights a draw of 0.5 leaves 2, then 1, 0 and -2, so index 2 wins.
        if (left < 0) return index;
    }
    return 0;
}

float TurnProgress(float time, float peak, float friction) {
    if (time >= 1) return 1;
    // Both curves reach `peak` at time `peak`, so the turn does not jump where they meet.
    if (time < peak) return peak * std::pow(time / peak, friction);
    return 1 - (1 - peak) * std::pow((1 - time) / (1 - peak), friction);
}

float GetElasticOut(float time, float from, float to, float amplitude, float period) {
    if (time <= 0) return from;
    if (time >= 1) return to;
    if (period == 0) period = usualPeriod;
    // The shorter way round: from 0 to 350 it is -10.
    const float way = std::remainder(to - from, fullTurn);
    float phase = radiansInTurn / 4;
    // A swing narrower than the way could not begin at `from`, and asin would have no result.
    if (amplitude == 0 || amplitude < std::abs(way))
        amplitude = way;
    else
        phase = std::asin(way / amplitude);
    return from + way +
           amplitude * std::exp2(-halvings * time) * std::sin(time * radiansInTurn / period - phase);
}

float WithinOneTurn(float angle) { return angle - fullTurn * std::floor(angle / fullTurn); }

Vec2 AtBearing(float bearing, float distance) { return Rotated({0, distance}, -bearing); }

float Flap::ContactAngle() const {
    // In the triangle of the hub, the pivot and the pin, at the moment when the pin is at the tip.
    const float cosine = (pivotDistance * pivotDistance + pinDistance * pinDistance - length * length) /
                         (2 * pivotDistance * pinDistance);
    // Lengths that form no triangle give 0. A pivot at 5, a pin at 4 and a flap of 3 give 36.9
    // degrees.
    return std::abs(cosine) < 1 ? glm::degrees(std::acos(cosine)) : 0;
}

float Flap::Deflection(float past) const {
    const Vec2 toPin = AtBearing(-past, pinDistance) - Vec2(0, pivotDistance);
    return glm::degrees(std::atan2(toPin.x, -toPin.y));
}

}  // namespace WheelRules
