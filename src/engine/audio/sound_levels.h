#pragma once

#include <array>
#include <string_view>

// How loud every baked sound is made, and the format that the speakers play. The bake and the tests read
// these too, so that what is baked is what is played and what is checked.
//
// Loudness is in LUFS: K-weighted and gated, as heard through two speakers, so that a mono effect counts on
// both. Music is measured over the whole track, an effect at its loudest moment (a 400 ms window).
namespace SoundLevels {

// Every sound is baked at the rate of the output, so that nothing is resampled in play.
inline constexpr int sampleRate = 48000;

inline constexpr double musicLoudness = -20;

// Effects sit above the music, those that come often less far.
struct EffectGroup {
    std::string_view name;
    double aboveMusic;
};
inline constexpr std::array effectGroups{
    EffectGroup{"soft", 3},   // coins, steps, ticks: heard many times a minute
    EffectGroup{"plain", 5},  // the default
    EffectGroup{"loud", 7},   // a boss falls, a level is won
};
inline constexpr std::string_view defaultEffectGroup = "plain";

// The highest sample of a baked file, in dBFS, short of full scale: the encoder may overshoot a little.
inline constexpr double musicCeiling = -3;
inline constexpr double effectCeiling = -3;

// Music and effects are mixed this many dB lower, so that their sum stays within full scale, and raised back
// by the output's limiter, which keeps the rare moment where they meet under its ceiling.
inline constexpr double mixHeadroom = 8;
inline constexpr double outputCeiling = -1;

}  // namespace SoundLevels
