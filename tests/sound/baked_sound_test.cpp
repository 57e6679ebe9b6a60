/*
 * Measures the baked effects and music, the mix of them in play and the speakers' output against
 * the shared loudness levels. The BakedSound tests open SDL's mixer on its dummy driver and decode
 * files into the output format; one of them also notes when effects start in played levels and
 * rebuilds the mix from the files. Decoded samples are interleaved for two speakers, so positions
 * and lengths must stay multiples of the channel count. Further tests check the music script, a
 * recording of the speakers and the loudness meter itself.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "bake/loudness.h"
#include "engine/audio/limiter.h"
#include "engine/audio/sound_levels.h"
#include "pilot/pilot.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;

using namespace SoundLevels;

// Decoded as the speakers play it: a mono effect on both.
constexpr int rate = sampleRate;
constexpr int channels = 2;
constexpr auto victoryTime = 6s;
// What 16 bits and the encoder's rounding may move a level by.
constexpr double bakedTolerance = 0.3;
// Music must sit under every effect by at least so much.
constexpr double leastLift = 2.5;
// How far the busiest moment of play may rise above the music: a run of coins and hits adds up.
constexpr double busiestMoment = 15;
const fs::path sources = SOURCE_FOLDER;
const fs::path baked = fs::path(BUILD_FOLDER) / "baked/sound";

using Samples = std::span<const float>;

// The tiny offset keeps silence finite: an amplitude of 0 reads as -180 dB.
double Decibels(double amplitude) { return 20 * std::log10(amplitude + 1e-9); }

double Peak(Samples samples) {
    // The lowest sample counts as much as the highest: -0.8 and 0.5 give a peak of 0.8, about -1.9
    // dB. There must be at least one sample.
    const auto [low, high] = std::ranges::minmax(samples);
    return Decibels(std::max(-low, high));
}

double Rms(Samples samples) {
    double energy = 0;
    // Both speakers' samples go into one average, whose divisor requires at least one sample.
    for (float sample : samples) energy += sample * sample;
    return Decibels(std::sqrt(energy / samples.size()));
}

// The softest and the loudest stretch of that length.
std::ranges::minmax_result<double> LoudnessRange(Samples samples, size_t window) {
    std::vector<double> levels;
    // Stretches overlap by half, so a quiet spot on the boundary of two lies in the middle of a
    // third. An incomplete stretch at the end is not measured. The window must be at least 2, or
    // the loop would not advance, and the samples must fill it once.
    for (size_t start = 0; start + window <= samples.size(); start += window / 2)
        levels.push_back(Rms(samples.subspan(start, window)));
    return std::ranges::minmax(levels);
}

// Measures the files as the game's own decoder delivers them.
class BakedSound : public Test {
protected:
    void SetUp() override {
        // Must be set before the device is opened; the dummy driver needs no sound card.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
        // The final 0 allows SDL no other format, so what Decode reads is float at this rate and
        // channel count.
        ASSERT_EQ(Mix_OpenAudioDevice(rate, AUDIO_F32SYS, channels, 1024, nullptr, 0), 0) << Mix_GetError();
    }
    void TearDown() override { Mix_CloseAudio(); }

    static std::vector<float> Decode(const fs::path& file) {
        // The mixer converts the file to the format of the open device, so SetUp must have run.
        // The chunk is freed on return, after its samples have been copied into the result.
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()),
                                                                     Mix_FreeChunk);
        if (!chunk) throw std::runtime_error(Mix_GetError());
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        // The chunk's length counts bytes, so it is divided down to floats.
        return {first, first + chunk->alen / sizeof(float)};
    }
};

// The group that a recipe names, or the default one.
const EffectGroup& GroupOf(const fs::path& recipe) {
    std::ifstream lines(recipe);
    // The default holds if no line names a group; with several such lines, the last one counts.
    std::string name(defaultEffectGroup);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("group ")) name = line.substr(line.find(' ') + 1);
    }
    const auto group = std::ranges::find(effectGroups, name, &EffectGroup::name);
    if (group == effectGroups.end()) throw std::runtime_error("no group " + name);
    return *group;
}

TEST_F(BakedSound, EffectsAreShortStandAboveTheMusicAndEndWithoutAClick) {
    for (const auto& recipe : fs::directory_iterator(sources / "resources/sound")) {
        SCOPED_TRACE(recipe.path());
        const auto samples = Decode(baked / recipe.path().stem() += ".wav");
        ASSERT_THAT(double(samples.size()) / channels / rate, AllOf(Gt(0.02), Lt(3)));
        const Loudness heard = Measure(samples, channels, rate);
        const EffectGroup& group = GroupOf(recipe.path());
        // The recipe's group sets the target, as a distance above the music's loudness.
        EXPECT_NEAR(heard.loudest, musicLoudness + group.aboveMusic, bakedTolerance);
        EXPECT_GT(heard.loudest, musicLoudness + leastLift);
        EXPECT_LT(heard.peak, effectCeiling + bakedTolerance);
        // The last 16 samples of each speaker must stay below an amplitude of about 0.006, or the
        // cut at the end could be heard.
        EXPECT_LT(Peak(Samples(samples).last(16 * channels)), -45);
    }
}

TEST_F(BakedSound, MusicIsLongAtItsLoudnessAndLoopsWithoutAGap) {
    for (const auto& score : fs::directory_iterator(sources / "resources/music")) {
        SCOPED_TRACE(score.path());
        auto samples = Decode(baked / "Music" / score.path().stem() += ".ogg");
        ASSERT_GE(samples.size(), 40 * rate * channels);
        const Loudness heard = Measure(samples, channels, rate);
        EXPECT_NEAR(heard.whole, musicLoudness, bakedTolerance);
        EXPECT_LT(heard.peak, -1) << "no room for the effects";

        // Half the length, rounded down to whole pairs: 10 samples give 4, not 5. An odd shift
        // would swap left and right.
        const size_t seam = samples.size() / channels / 2 * channels;
        // Turns the track so that its old end runs into its old start at index seam, as it does
        // when it loops.
        std::ranges::rotate(samples, samples.end() - seam);
        EXPECT_GT(LoudnessRange(samples, rate / 10 * channels).min, -55) << "a gap";
        // Compares the first speaker's samples on either side of the seam.
        EXPECT_LT(std::abs(samples[seam] - samples[seam - channels]), 0.03) << "a click at the seam";
    }
}

// Notes the interleaved sample at which each effect begins.
struct Ear : Component {
    void OnFrame() override {
        for (auto& [effect, times] : timesPlayed) {
            const int timesNow = output->TimesPlayed(effect);
            // Several starts of one effect within a frame are noted as one, at the frame's first
            // sample, since the position moves on afterwards.
            if (std::exchange(times, timesNow) < timesNow) heard.emplace_back(effect, sample);
        }
        sample += rate / Time::framesPerSecond * channels;
    }

    // OnFrame reads through it, so it must be set before the next frame runs.
    const SilentOutput* output = nullptr;
    std::map<std::string, int> timesPlayed;
    std::vector<std::pair<std::string, size_t>> heard;
    size_t sample = 0;
};

TEST_F(BakedSound, InPlayTheMixNeitherClipsNorLeapsAboveTheMusic) {
    std::map<std::string, std::vector<float>> effects;
    for (const auto& recipe : fs::directory_iterator(sources / "resources/sound"))
        effects[recipe.path().stem()] = Decode(baked / recipe.path().stem() += ".wav");

    for (const int level : {1, 20, 33, 75, 100, 113, 140}) {
        SCOPED_TRACE(level);
        auto game = Launch({{"SumCoins", 450}}).InLevel(level);
        const auto music = Decode(baked / "Music" / game.Heard().AudibleMusic() += ".ogg");
        auto& ear = SceneObject::Create("Ear").Add<Ear>();
        ear.output = &game.Heard();
        // Starts from the counts so far; otherwise effects played before the flight would be heard
        // as new. An effect without an entry here is not listened for.
        for (const auto& [effect, samples] : effects)
            ear.timesPlayed[effect] = ear.output->TimesPlayed(effect);
        Fly(game, {.extraHealth = true});
        game.Run(victoryTime);

        // As long as the flight and the victory together. The music wraps round to fill it, and an
        // effect that runs past the end is cut.
        std::vector<float> mix(ear.sample);
        for (size_t at = 0; at < mix.size(); ++at) mix[at] = music[at % music.size()];
        for (const auto& [effect, start] : ear.heard) {
            const auto& samples = effects[effect];
            for (size_t at = 0; at < samples.size() && start + at < mix.size(); ++at)
                mix[start + at] += samples[at];
        }
        // A flight with hardly a sound would prove nothing about the mix.
        EXPECT_THAT(ear.heard, SizeIs(Gt(50)));
        // Turns decibels into a factor: a headroom of 6 would give about 0.5.
        const float headroom = std::pow(10.0f, float(-mixHeadroom / 20));
        EXPECT_LT(Peak(mix) - mixHeadroom, -0.5) << "the mixer would clip before the limiter";
        EXPECT_LT(Measure(mix, channels, rate).loudest, musicLoudness + busiestMoment);

        // A copy, because the limiter works in place and the untouched mix is needed for the
        // comparison below.
        std::vector<float> heard = mix;
        for (float& sample : heard) sample *= headroom;
        Limiter(rate, channels).Process(heard);
        EXPECT_LT(Peak(heard), outputCeiling + 0.01);
        // A factor of 0.89 is about -1 dB. The comparison is with the mix before the headroom was
        // taken off, so headroom that the limiter did not give back would count as squashed too.
        const auto squashed = [](float original, float limited) {
            return std::abs(limited) < std::abs(original) * 0.89f;  // turned down by more than a decibel
        };
        size_t squashedCount = 0;
        for (size_t at = 0; at < mix.size(); ++at) squashedCount += squashed(mix[at], heard[at]);
        EXPECT_LT(double(squashedCount) / double(mix.size()), 0.02) << "the limiter works too hard";
    }
}

TEST(MusicBake, RefusesScoresWhoseVoicesWouldDriftApart) {
    const auto score = fs::path(TempDir()) / fmt::format("quillbrook-score-{}", getpid());
    const auto bakes = [&](std::string_view bass) {
        // The stream is a temporary, so the file is closed and complete before the script reads
        // it.
        std::ofstream(score) << "X:1\nT:Trial\nM:2/4\nL:1/4\nQ:1/4=60\nK:C\nV:1\ncd|ef|ga|]\nV:2\n"
                             << bass << "\n";
        const auto command =
            fmt::format("'{0}/tools/bake/music.sh' '{1}' '{1}.ogg' '{2}/quillbrook-loudness'", SOURCE_FOLDER,
                        score.string(), BUILD_FOLDER);
        return std::system(command.c_str()) == 0;
    };
    EXPECT_TRUE(bakes("CD|EF|GA|]"));
    // Both voices have six notes here, so comparing total lengths would miss it: the bars hold 2,
    // 3 and 1 notes instead of 2 each.
    EXPECT_FALSE(bakes("CD|EFG|A|]")) << "a bar of the wrong length";
    EXPECT_FALSE(bakes("CD|EF|]")) << "a missing bar";
    fs::remove(score);
    fs::remove(fs::path(score) += ".ogg");
}

}  // namespace

// The speakers' own output, which SDL's disk driver writes into a file as the sound card would play it.
TEST(Speakers, KeepAPileOfEffectsOnTheMusicUnderTheCeilingAndTheMusicAtItsLoudness) {
    const auto file = fs::path(TempDir()) / fmt::format("quillbrook-speakers-{}.raw", getpid());
    SDL_setenv("SDL_AUDIODRIVER", "disk", true);
    SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), true);
    constexpr auto musicAlone = 1.5s, withEffects = 1.0s;
    {
        // The inner block destroys the speakers before the file is read, so that nothing is still
        // being written.
        const auto speakers = OpenSpeakers();
        // With silent output there would be nothing to measure.
        ASSERT_FALSE(dynamic_cast<SilentOutput*>(speakers.get())) << SDL_GetError();
        speakers->PlayMusic(baked / "Music/MusicBoss0.ogg");
        std::this_thread::sleep_for(musicAlone);
        for (const char* effect : {"Explosion", "BossDie", "BossRoar", "Victory", "Crush", "Thunder", "Goal"})
            speakers->PlayEffect(baked / fmt::format("{}.wav", effect), 1, false);
        std::this_thread::sleep_for(withEffects);
    }
    std::ifstream written(file, std::ios::binary);
    std::vector<float> samples(fs::file_size(file) / sizeof(float));
    written.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(float)));
    fs::remove(file);

    // The effects start after 1.5 s of music, so a cut at 1.2 s leaves 0.3 s to spare. The second
    // of music measured below runs from 0.2 s to 1.2 s.
    const size_t effectsStart = size_t(rate * channels * 1.2);
    ASSERT_GT(samples.size(), effectsStart + rate * channels / 2);
    const Loudness music =
        Measure(Samples(samples).first(effectsStart).last(rate * channels), channels, rate);
    EXPECT_NEAR(music.whole, musicLoudness, 3) << "a second of the track, as loud as the whole of it";
    const Loudness all = Measure(samples, channels, rate);
    // Shows that the effects are really in the recording; music alone would meet the ceiling too.
    EXPECT_GT(all.loudest, musicLoudness + 6);
    EXPECT_LT(all.peak, outputCeiling + 0.01);
}

TEST(Loudness, ReadsAToneAtItsLevelLeavesOutSilenceAndFindsTheLoudestMoment) {
    constexpr float amplitude = 0.5f;
    // The mean level of a sine is its amplitude over the root of 2, here about -9.03 dB; the
    // second speaker adds 3.01, which makes -6.02.
    const double level = 20 * std::log10(amplitude / std::sqrt(2.0)) + 3.01;  // on both speakers
    std::vector<float> tone;
    for (int at = 0; at < 2 * rate; ++at)
        tone.push_back(amplitude * std::sin(2 * std::numbers::pi_v<float> * 1000 * float(at) / rate));
    std::vector<float> withSilence = tone;
    // Adds 4 s of zeros to the 2 s tone, so a plain average would spread the energy over three
    // times the length.
    withSilence.resize(tone.size() * 3);

    for (const auto& samples : {tone, withSilence}) {
        const Loudness heard = Measure(samples, 1, rate);
        EXPECT_NEAR(heard.whole, level, 0.5) << "silence would take 4.8 dB off";
        EXPECT_NEAR(heard.loudest, level, 0.1);
        EXPECT_NEAR(heard.peak, 20 * std::log10(amplitude), 0.01);
    }
    const Loudness blip = Measure(std::span(tone).first(rate / 10), 1, rate);
    // A quarter of the energy is 10 * log10(0.25), or -6.02 dB.
    EXPECT_NEAR(blip.loudest, level - 6.02, 0.2) << "a tenth of a second counts as a quarter of the window";
}
