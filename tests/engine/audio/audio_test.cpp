/*
 * Checks what a player would hear: music that follows its AudioSource, the stored switches, one
 * sound for an effect repeated within a frame, and errors for unknown clips. These tests ask
 * game.Heard() after the frames have run. The limiter is tested apart from the game, on samples
 * made here.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "engine/audio/sound_levels.h"
#include "support/game.h"

namespace {

using namespace testing;

constexpr auto mapMusic =
    R"({"Music": {"extends": "Core/Music", "AudioSource": {"clip": "Music/MusicMap"}}})";

TEST(Audio, MusicFollowsItsSourceAndEndsWithItsScene) {
    auto game = Launch().LoadFixture(mapMusic);
    EXPECT_EQ(game.Heard().AudibleMusic(), "MusicMap");

    auto& source = game.The<AudioSource>();
    source.clip = "MusicBoss0";
    source.Play();
    // The new clip is heard only after Play() and a frame; loading a scene without a source then
    // ends the music.
    EXPECT_EQ(game.Frames(1).Heard().AudibleMusic(), "MusicBoss0");
    EXPECT_EQ(game.LoadFixture("{}").Heard().AudibleMusic(), "");
}

TEST(Audio, TheStoredSwitchesSilenceMusicAndEffectsApart) {
    for (const bool musicOff : {true, false}) {
        // A stored 1 means off, so each round silences one kind and expects the other to go on.
        auto game = Launch({{musicOff ? "Music" : "Sound", 1}}).LoadFixture(mapMusic);
        Audio::Play("Coin");
        EXPECT_EQ(game.Heard().AudibleMusic(), musicOff ? "" : "MusicMap");
        EXPECT_EQ(game.Heard().TimesPlayed("Coin"), musicOff ? 1 : 0);
    }
}

TEST(Audio, AnEffectIsHeardOnceAFrame) {
    auto game = Launch();
    // Ten calls over two frames make two sounds.
    for (int frame = 0; frame < 2; ++frame, game.Frames(1))
        for (int coin = 0; coin < 5; ++coin) Audio::Play("Coin");
    EXPECT_EQ(game.Heard().TimesPlayed("Coin"), 2);
}

TEST(Audio, AnUnknownSoundIsAnErrorThatNamesTheKey) {
    auto game = Launch();
    EXPECT_THROW(Audio::Play("Kazoo"), DataError);
    EXPECT_THAT([&] { game.LoadFixture(R"({"Band": {"AudioSource": {"clip": "Kazoo"}}})"); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("clip"), HasSubstr("Kazoo"))));
}

}  // namespace

TEST(Limiter, GivesTheHeadroomBackAndKeepsTheSumUnderTheCeiling) {
    constexpr int rate = SoundLevels::sampleRate;
    const float ceiling = std::pow(10.0f, float(SoundLevels::outputCeiling / 20));
    // Decibels become factors by 10^(dB / 20); the minus sign makes this one the factor by which
    // the mix was turned down.
    const float headroom = std::pow(10.0f, float(-SoundLevels::mixHeadroom / 20));
    // A quiet tone, then a burst that the mix turned down by its headroom and that still passes full scale.
    std::vector<float> samples;
    for (int at = 0; at < rate; ++at) {
        const float level = at < rate / 2 ? 0.1f : 1.6f;
        const float sample = level * headroom * std::sin(float(at) * 0.13f);
        // Samples are interleaved left and right, with the right one negated. The largest value
        // therefore also stands for the lowest, as long as both sides get the same gain.
        samples.insert(samples.end(), {sample, -sample});
    }
    const std::vector<float> mixed = samples;
    Limiter(rate, 2).Process(samples);

    // Half a second of frames, two samples each, must come back at 0.1 and at the same index, so
    // without delay.
    for (size_t at = 0; at < rate / 2 * 2; ++at) EXPECT_NEAR(samples[at], mixed[at] / headroom, 1e-5);
    EXPECT_LE(std::ranges::max(samples), ceiling + 1e-6f);
    // Staying under the ceiling is not enough: silence would pass too, so the burst must come
    // close to it.
    EXPECT_GT(std::ranges::max(samples), ceiling * 0.99f);
    EXPECT_FLOAT_EQ(samples.back(), -samples[samples.size() - 2]) << "both speakers alike";
}
