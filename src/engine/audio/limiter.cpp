/*
 * Raises each frame by a fixed factor, then applies one gain to all its channels; that gain
 * carries over between calls.
 */
#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_levels.h"

namespace {

constexpr float releaseSeconds = 0.08f;

float Amplitude(double decibels) { return float(std::pow(10, decibels / 20)); }

}  // namespace

Limiter::Limiter(int sampleRate, int channelCount)
    : channels(channelCount),
      makeUp(Amplitude(SoundLevels::mixHeadroom)),
      ceiling(Amplitude(SoundLevels::outputCeiling)),
      release(1 / (releaseSeconds * float(sampleRate))) {}

void Limiter::Process(std::span<float> samples) {
    for (size_t frame = 0; frame + channels <= samples.size(); frame += channels) {
        const auto sound = samples.subspan(frame, channels);
        float loudest = 0;
        for (float& sample : sound) loudest = std::max(loudest, std::abs(sample *= makeUp));
        // Recovers before the test, so the ceiling holds for this frame too. With a peak of 2 and
        // a ceiling of 0.9, the gain drops to 0.45.
        gain = std::min(gain + release, 1.0f);
        if (loudest * gain > ceiling) gain = ceiling / loudest;
        for (float& sample : sound) sample *= gain;
    }
}
