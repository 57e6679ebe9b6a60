/*
 * Chooses the level's music and plays it on the audio source of the same object. Outside normal
 * play the track is a random challenge one; otherwise the season numbers it, for boss levels too.
 */
#include "level/loading/load_bg_music_by_season.h"

#include <algorithm>

#include "core/data/keys.h"
#include "core/scenes/play_mode.h"
#include "engine/audio/audio_source.h"
#include "engine/random.h"
#include "engine/scene/schema.h"
#include "kit/level/game_manager.h"
#include "level/hud/gui_manager_custom.h"

namespace {

constexpr int challengeTracks = 2;

Sound LevelMusic() {
    if (currentPlayMode != PlayMode::PlayNormal)
        return Numbered("Music/MusicChallengeInGame", Random::Range(0, challengeTracks));
    return Numbered(GUIManagerCustom::Instance().IsLevelBoss() ? "Music/MusicBoss" : "Music/MusicSeason",
                    LoadBgMusicBySeason::GetSeason(GameManager::Instance().currentLevel));
}

}  // namespace

void LoadBgMusicBySeason::Describe(Schema<LoadBgMusicBySeason>& schema) { schema.Needs<AudioSource>(); }

void LoadBgMusicBySeason::OnStart() {
    const Sound music = LevelMusic();
    AudioSource& source = Get<AudioSource>();
    // Music that does not exist clears the clip, so none set earlier is played instead.
    source.clip = music.Exists() ? music : Sound();
    source.Play();
}

int LoadBgMusicBySeason::GetSeason(int level) {
    const auto& bosses = GUIManagerCustom::Instance().BossLevels();
    // The boss levels have to ascend. With bosses at 5 and 10, level 5 gives 0, level 6 gives 1
    // and level 11 gives 0.
    const auto next = std::ranges::find_if(bosses, [level](int boss) { return boss >= level; });
    return next == bosses.end() ? 0 : int(next - bosses.begin());
}
