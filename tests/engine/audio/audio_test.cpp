#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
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
    EXPECT_EQ(game.Frames(1).Heard().AudibleMusic(), "MusicBoss0");
    EXPECT_EQ(game.LoadFixture("{}").Heard().AudibleMusic(), "");
}

TEST(Audio, TheStoredSwitchesSilenceMusicAndEffectsApart) {
    for (const bool musicOff : {true, false}) {
        auto game = Launch({{musicOff ? "Music" : "Sound", 1}}).LoadFixture(mapMusic);
        Audio::Play("Coin");
        EXPECT_EQ(game.Heard().AudibleMusic(), musicOff ? "" : "MusicMap");
        EXPECT_EQ(game.Heard().TimesPlayed("Coin"), musicOff ? 1 : 0);
    }
}

TEST(Audio, AnEffectIsHeardOnceAFrame) {
    auto game = Launch();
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
