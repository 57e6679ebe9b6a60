// Brings baked sounds to the levels that the game wants:
//   quillbrook-loudness rate                  the sample rate to bake at
//   quillbrook-loudness level KIND CHANNELS   the interleaved floats of standard input to standard output,
//                                             at the loudness of KIND, "music" or an effect group
//   quillbrook-loudness measure CHANNELS      the loudness, loudest moment and peak of standard input

#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/sound_levels.h"
#include "loudness.h"

namespace {

using namespace SoundLevels;

constexpr int tries = 12;
constexpr double closeEnough = 0.05;

struct Target {
    double loudness;
    double ceiling;
    bool byLoudestMoment;
};

std::optional<Target> TargetOf(std::string_view kind) {
    if (kind == "music") return Target{musicLoudness, musicCeiling, false};
    for (const EffectGroup& group : effectGroups) {
        if (group.name == kind) return Target{musicLoudness + group.aboveMusic, effectCeiling, true};
    }
    return std::nullopt;
}

std::vector<float> ReadAll() {
    std::vector<float> samples;
    std::vector<float> chunk(1 << 16);
    while (const size_t read = std::fread(chunk.data(), sizeof(float), chunk.size(), stdin))
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + read);
    return samples;
}

double LoudnessOf(const std::vector<float>& samples, int channels, const Target& target) {
    const Loudness heard = Measure(samples, channels, sampleRate);
    return target.byLoudestMoment ? heard.loudest : heard.whole;
}

// Raises or lowers the sound to the target, and limits its peaks. Limiting takes some of the loudness away
// again, more the louder it gets, so the gain is found by the secant method.
std::vector<float> Level(const std::vector<float>& original, int channels, const Target& target) {
    const auto leveled = [&](double gain) {
        std::vector<float> samples = original;
        const auto factor = float(std::pow(10, gain / 20));
        for (float& sample : samples) sample *= factor;
        Limit(samples, channels, sampleRate, target.ceiling);
        return samples;
    };
    double lastGain = 0, lastMissed = target.loudness - LoudnessOf(original, channels, target);
    double gain = lastMissed;
    std::vector<float> samples = leveled(gain);
    for (int attempt = 0; attempt < tries; ++attempt) {
        const double missed = target.loudness - LoudnessOf(samples, channels, target);
        if (std::abs(missed) < closeEnough || missed == lastMissed) break;
        const double slope = (lastMissed - missed) / (gain - lastGain);
        lastGain = std::exchange(gain, gain + missed / slope);
        lastMissed = missed;
        samples = leveled(gain);
    }
    return samples;
}

}  // namespace

int main(int count, char** arguments) {
    const std::vector<std::string_view> words(arguments + 1, arguments + count);
    if (words.size() == 1 && words[0] == "rate") {
        std::cout << sampleRate << '\n';
        return EXIT_SUCCESS;
    }
    if (words.size() == 2 && words[0] == "measure") {
        const Loudness heard = Measure(ReadAll(), std::stoi(std::string(words[1])), sampleRate);
        std::cout << heard.whole << ' ' << heard.loudest << ' ' << heard.peak << '\n';
        return EXIT_SUCCESS;
    }
    if (words.size() == 3 && words[0] == "level") {
        const auto target = TargetOf(words[1]);
        if (!target) {
            std::cerr << "there is no kind of sound \"" << words[1] << "\"\n";
            return EXIT_FAILURE;
        }
        const std::vector<float> leveled = Level(ReadAll(), std::stoi(std::string(words[2])), *target);
        std::fwrite(leveled.data(), sizeof(float), leveled.size(), stdout);
        return EXIT_SUCCESS;
    }
    std::cerr << "usage: quillbrook-loudness rate | level KIND CHANNELS | measure CHANNELS\n";
    return EXIT_FAILURE;
}
