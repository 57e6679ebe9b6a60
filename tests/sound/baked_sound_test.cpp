#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <fstream>

#include "pilot/pilot.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;

constexpr int rate = 32000;
constexpr auto victoryTime = 6s;
const fs::path sources = SOURCE_FOLDER;
const fs::path baked = fs::path(BUILD_FOLDER) / "baked/sound";

using Samples = std::span<const float>;

double Decibels(double amplitude) { return 20 * std::log10(amplitude + 1e-9); }

double Peak(Samples samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return Decibels(std::max(-low, high));
}

double Loudness(Samples samples) {
    double energy = 0;
    for (float sample : samples) energy += sample * sample;
    return Decibels(std::sqrt(energy / samples.size()));
}

// The softest and the loudest stretch of that length.
std::ranges::minmax_result<double> LoudnessRange(Samples samples, size_t window) {
    std::vector<double> levels;
    for (size_t start = 0; start + window <= samples.size(); start += window / 2)
        levels.push_back(Loudness(samples.subspan(start, window)));
    return std::ranges::minmax(levels);
}

// Measures the files as the game's own decoder delivers them.
class BakedSound : public Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
        ASSERT_EQ(Mix_OpenAudioDevice(rate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    }
    void TearDown() override { Mix_CloseAudio(); }

    static std::vector<float> Decode(const fs::path& file) {
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()),
                                                                     Mix_FreeChunk);
        if (!chunk) throw std::runtime_error(Mix_GetError());
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        return {first, first + chunk->alen / sizeof(float)};
    }
};

TEST_F(BakedSound, EffectsAreShortAudibleAndEndWithoutAClick) {
    for (const auto& recipe : fs::directory_iterator(sources / "resources/sound")) {
        SCOPED_TRACE(recipe.path());
        const auto samples = Decode(baked / recipe.path().stem() += ".wav");
        ASSERT_THAT(double(samples.size()) / rate, AllOf(Gt(0.02), Lt(3)));
        EXPECT_LT(Peak(samples), -4);
        EXPECT_THAT(LoudnessRange(samples, rate / 50).max, AllOf(Gt(-28), Lt(-11)));
        EXPECT_LT(Peak(Samples(samples).last(16)), -45);
    }
}

TEST_F(BakedSound, MusicIsLongEvenAndLoopsWithoutAGap) {
    for (const auto& score : fs::directory_iterator(sources / "resources/music")) {
        SCOPED_TRACE(score.path());
        auto samples = Decode(baked / "Music" / score.path().stem() += ".ogg");
        ASSERT_GE(samples.size(), 40 * rate);
        EXPECT_LT(Peak(samples), -8);
        EXPECT_NEAR(Loudness(samples), -28, 1.5);

        const size_t seam = samples.size() / 2;
        std::ranges::rotate(samples, samples.end() - seam);
        EXPECT_GT(LoudnessRange(samples, rate / 10).min, -55) << "a gap";
        EXPECT_LT(std::abs(samples[seam] - samples[seam - 1]), 0.03) << "a click at the seam";
    }
}

// Notes the sample at which each effect begins.
struct Ear : Component {
    void OnFrame() override {
        for (auto& [effect, times] : timesPlayed) {
            const int timesNow = output->TimesPlayed(effect);
            if (std::exchange(times, timesNow) < timesNow) heard.emplace_back(effect, sample);
        }
        sample += rate / Time::framesPerSecond;
    }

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
        for (const auto& [effect, samples] : effects)
            ear.timesPlayed[effect] = ear.output->TimesPlayed(effect);
        Fly(game, {.extraHealth = true});
        game.Run(victoryTime);

        std::vector<float> mix(ear.sample);
        for (size_t at = 0; at < mix.size(); ++at) mix[at] = music[at % music.size()];
        for (const auto& [effect, start] : ear.heard) {
            const auto& samples = effects[effect];
            for (size_t at = 0; at < samples.size() && start + at < mix.size(); ++at)
                mix[start + at] += samples[at];
        }
        EXPECT_THAT(ear.heard, SizeIs(Gt(50)));
        EXPECT_LT(Peak(mix), -0.5);
        EXPECT_LT(LoudnessRange(mix, rate / 2).max, Loudness(music) + 14);
    }
}

TEST(MusicBake, RefusesScoresWhoseVoicesWouldDriftApart) {
    const auto score = fs::path(TempDir()) / fmt::format("quillbrook-score-{}", getpid());
    const auto bakes = [&](std::string_view bass) {
        std::ofstream(score) << "X:1\nT:Trial\nM:2/4\nL:1/4\nQ:1/4=60\nK:C\nV:1\ncd|ef|ga|]\nV:2\n"
                             << bass << "\n";
        const auto command =
            fmt::format("'{0}/tools/bake/music.sh' '{1}' '{1}.ogg'", SOURCE_FOLDER, score.string());
        return std::system(command.c_str()) == 0;
    };
    EXPECT_TRUE(bakes("CD|EF|GA|]"));
    EXPECT_FALSE(bakes("CD|EFG|A|]")) << "a bar of the wrong length";
    EXPECT_FALSE(bakes("CD|EF|]")) << "a missing bar";
    fs::remove(score);
    fs::remove(fs::path(score) += ".ogg");
}

}  // namespace
