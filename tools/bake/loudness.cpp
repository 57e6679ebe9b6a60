/*
 * Measures how loud a sound is and limits its peaks. Measure weights each channel with two
 * filters, adds the squares into one energy per frame, averages that over overlapping windows and
 * leaves out the quiet ones before taking the mean. Limit works apart from it: it finds the gain
 * each frame needs, spreads the dips over the frames around them and then scales the samples in
 * place.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr double blockSeconds = 0.4;
constexpr int blockSteps = 4;  // blocks overlap by three quarters
// At 48,000 Hz a block is 19,200 frames; the gated blocks start every 4,800 frames and the windows
// for the loudest moment every 480.
constexpr int loudestSteps = 40;
constexpr double silenceGate = -70;
constexpr double relativeGate = -10;
constexpr double weightingOffset = -0.691;  // so that a 1 kHz tone reads as its plain level
// Stands in for minus infinity, the logarithm of zero, and lies below the silence gate.
constexpr double silence = -200;

// Remembers the last two inputs and outputs, so each channel needs its own filter and must feed it
// samples in order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
        return y;
    }
};

// The two stages of the weighting: a shelf that lifts what the head lifts, and a cut of the lowest bass.
Biquad Shelf(int rate) {
    constexpr double frequency = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    // The tangent makes up for the frequency warping of the bilinear transform, so the curve sits
    // at the same pitch at any sample rate.
    const double k = std::tan(std::numbers::pi * frequency / rate);
    const double high = std::pow(10, gainDb / 20), band = std::pow(high, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad HighPass(int rate) {
    constexpr double frequency = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * frequency / rate);
    const double a0 = 1 + k / q + k * k;
    // The first three coefficients add up to zero, so a constant offset in the samples dies away.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double Lufs(double energy) { return energy > 0 ? weightingOffset + 10 * std::log10(energy) : silence; }

// The mean energy of each window of that many samples, started every `step` samples. A sound shorter than
// one window is measured as if silence followed.
std::vector<double> Windows(const std::vector<double>& energy, size_t length, size_t step) {
    std::vector<double> sums(energy.size() + 1);
    // Running totals: the energy of a window is the difference of two of them, whatever its
    // length.
    for (size_t at = 0; at < energy.size(); ++at) sums[at + 1] = sums[at] + energy[at];
    std::vector<double> windows;
    // The first window is made even for no samples, so the result is never empty and a maximum can
    // be taken. Ten frames with length 4 and step 2 give starts 0, 2, 4 and 6. The step must be
    // above zero.
    for (size_t start = 0; start == 0 || start + length <= energy.size(); start += step)
        windows.push_back((sums[std::min(start + length, energy.size())] - sums[start]) / double(length));
    return windows;
}

}  // namespace

Loudness Measure(std::span<const float> samples, int channels, int sampleRate) {
    const size_t frames = samples.size() / channels;
    // Each speaker's energy; a mono sound is heard on both.
    const double speakersPerChannel = channels == 1 ? 2 : 1;
    std::vector<double> energy(frames);
    float peak = 0;
    for (int channel = 0; channel < channels; ++channel) {
        Biquad shelf = Shelf(sampleRate), highPass = HighPass(sampleRate);
        for (size_t frame = 0; frame < frames; ++frame) {
            const float sample = samples[frame * channels + channel];
            // The peak is taken from the plain sample, before weighting.
            peak = std::max(peak, std::abs(sample));
            const double weighted = highPass(shelf(sample));
            // Doubling a mono sound's energy raises it by about 3 dB.
            energy[frame] += speakersPerChannel * weighted * weighted;
        }
    }

    const auto block = size_t(blockSeconds * sampleRate);
    const std::vector<double> blocks = Windows(energy, block, block / blockSteps);
    std::vector<double> heard;
    std::ranges::copy_if(blocks, std::back_inserter(heard), [](double e) { return Lufs(e) > silenceGate; });
    const auto mean = [](const std::vector<double>& values) {
        double sum = 0;
        for (double value : values) sum += value;
        // If no block passes the gate, the mean is 0 and the loudness comes out as silence.
        return values.empty() ? 0 : sum / double(values.size());
    };
    // The mean is of energies, not decibels. With as many blocks at -20 as at -40 it is about -23,
    // the gate falls at -33, and the quiet half drops out, leaving -20.
    const double gate = Lufs(mean(heard)) + relativeGate;
    std::erase_if(heard, [&](double e) { return Lufs(e) <= gate; });

    const std::vector<double> moments = Windows(energy, block, block / loudestSteps);
    return {.whole = Lufs(mean(heard)),
            .loudest = Lufs(std::ranges::max(moments)),
            .peak = peak > 0 ? 20 * std::log10(peak) : silence};
}

void Limit(std::span<float> samples, int channels, int sampleRate, double ceiling) {
    constexpr double attackSeconds = 0.0015, releaseSeconds = 0.06;
    const double highest = std::pow(10, ceiling / 20);
    const size_t frames = samples.size() / channels;
    std::vector<double> gain(frames, 1);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            const double level = std::abs(samples[frame * channels + channel]);
            // The loudest channel sets the gain for the whole frame, so the balance between
            // channels does not shift.
            if (level > highest) gain[frame] = std::min(gain[frame], highest / level);
        }
    }
    // Each pass only lowers the gain, so no sample ends above the ceiling.
    const double attack = 1 / (attackSeconds * sampleRate), release = 1 / (releaseSeconds * sampleRate);
    // Runs backwards, so the gain starts to fall before the peak. At 48,000 Hz it may change by
    // 1/72 per frame, and a dip to 0.5 begins 36 frames ahead.
    for (size_t frame = frames - 1; frame-- > 0;)
        gain[frame] = std::min(gain[frame], gain[frame + 1] + attack);
    // Runs forwards for the recovery, at 1/2880 per frame: the same dip takes 1,440 frames to
    // return to 1.
    for (size_t frame = 1; frame < frames; ++frame)
        gain[frame] = std::min(gain[frame], gain[frame - 1] + release);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel)
            samples[frame * channels + channel] *= float(gain[frame]);
    }
}
