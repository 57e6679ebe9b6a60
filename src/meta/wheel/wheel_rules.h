#pragma once

#include <span>
#include <vector>

#include "engine/geometry.h"

// The arithmetic of the prize wheel. A bearing is an angle in degrees, clockwise from the top.
namespace WheelRules {

constexpr float fullTurn = 360;

struct Sector {
    float start = 0, span = 0;
};

// Side by side round the wheel, the first one centred on 0. Each is as wide as its share of the weights.
std::vector<Sector> Sectors(std::span<const float> weights);
// The index that a draw from 0 to 1 falls on.
int PickByWeight(std::span<const float> weights, float draw);
// How much of its way a turn has come at that fraction of its time, when it is fastest at `peak`.
float TurnProgress(float time, float peak, float friction);
// Swings around `to` and dies down, as `time` goes from 0 to 1. An amplitude or a period of 0 is the usual.
float GetElasticOut(float time, float from, float to, float amplitude, float period);

// The same angle, from 0 up to a full turn.
float WithinOneTurn(float angle);
Vec2 AtBearing(float bearing, float distance);

// A pointer that hangs from a pivot outside the ring of pins, and reaches into it.
struct Flap {
    // How far the wheel turns from when a pin meets the flap until it slips past the tip.
    float ContactAngle() const;
    // The flap's rotation while a pin pushes it that is so many degrees past the meeting.
    float Deflection(float past) const;

    float pivotDistance = 0, length = 0, pinDistance = 0;
};

}  // namespace WheelRules
