/*
 * Maps a fraction of time to progress with plain formulas that keep no state, and reads a curve by
 * its name.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

#include "engine/scene/reading.h"

namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

// Draws back before it sets off.
float WindUp(float time) {
    constexpr float overshoot = 1.7f;
    // Negative until time reaches 1.7 / 2.7, about 0.63, then climbs to exactly 1 at time 1.
    return time * time * (time + overshoot * (time - 1));
}

// A dropped ball: it falls for one beat, and each of three bounces takes half as long as the one before.
float Bounce(float time) {
    // The fall and the bounces last 1 + 1 + 0.5 + 0.25 beats.
    constexpr float beatsInAll = 2.75f;
    float beat = time * beatsInAll;
    if (beat < 1) return beat * beat;
    float length = 1;
    // Finds the current bounce and the beats gone within it. The limit of 0.25 keeps rounding near
    // time 1 from starting a fourth.
    for (beat -= 1; beat > length && length > 0.25f; length /= 2) beat -= length;
    // The product is 0 at both ends of a bounce, so each lands on 1. The first dips to 0.75
    // halfway.
    return 1 - beat * (length - beat);
}

}  // namespace

float Eased(Ease ease, float time) {
    const float left = 1 - time;
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::In: return time * time;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return time * time * (3 - 2 * time);
        case Ease::InBack: return WindUp(time);
        case Ease::OutBack: return 1 - WindUp(left);
        case Ease::Spring: return 1 - left * left * left * std::cos(time * time * 2.5f * fullTurn);
        case Ease::OutBounce: return Bounce(time);
        case Ease::InOutBounce:
            return time < 0.5f ? (1 - Bounce(1 - 2 * time)) / 2 : (1 + Bounce(2 * time - 1)) / 2;
        case Ease::Shake: return left * std::sin(time * 2 * fullTurn);
    }
    return time;
}

void Read(const Data& data, Ease& ease) {
    // The place in this list becomes the enum value, so both must keep the same order.
    ease = Ease(ReadChoice(data, {"Linear", "In", "Out", "InOut", "InBack", "OutBack", "Spring", "OutBounce",
                                  "InOutBounce", "Shake"}));
}
