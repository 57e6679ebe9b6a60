/*
 * Leaves or restarts a level from a dialog's buttons and asks for an ad along the way. The play
 * mode decides both which scene GoToLevel returns to and how often ShowRandomVideo picks a video.
 */
#include "level/dialogs/level_selector.h"

#include "core/scenes/loading_scene_manager.h"
#include "core/scenes/play_mode.h"
#include "engine/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "kit/level/game_manager.h"
#include "level/flow/level_manager_custom.h"
#include "services/ads/ads_manager.h"
#include "services/ads/rewarded_video.h"

namespace {

constexpr int lastLevelWithoutVideos = 40;
// A video takes the interstitial's place once in so many times.
constexpr int storyVideoOdds = 3;
constexpr int challengeVideoOdds = 5;

}  // namespace

void LevelSelector::Describe(Schema<LevelSelector>& schema) {
    schema.Handler("GoToLevel", &LevelSelector::GoToLevel)
        .Handler("RestartLevel", &LevelSelector::RestartLevel)
        .Handler("ShowRandomVideo", &LevelSelector::ShowRandomVideo);
}

void LevelSelector::GoToLevel() {
    // Boss challenges return to the world map like story levels; the remaining modes go to the
    // challenge scene.
    const bool cameFromMap =
        currentPlayMode == PlayMode::PlayNormal || currentPlayMode == PlayMode::PlayBossChallenge;
    LevelManagerCustom::Instance().GotoLevel(cameFromMap ? "WorldMap" : "Challgenen Mode");
    AdsManager::Instance().ShowInterstitial("menu");
}

void LevelSelector::RestartLevel() {
    Raise(LevelEvent{LevelEventType::UnPause});
    // Loading the scene by its own name starts the level afresh.
    LoadingSceneManager::LoadScene(Scenes::Name());
    AdsManager::Instance().ShowInterstitial("restart");
}

void LevelSelector::ShowRandomVideo() {
    const bool isStory = currentPlayMode == PlayMode::PlayNormal;
    const bool drawsVideo = Random::Range(0, isStory ? storyVideoOdds : challengeVideoOdds) == 1;
    // Story levels up to and including 40 get the interstitial whatever was drawn, so 41 is the
    // first that can show a video. The limit does not apply to other modes.
    if (drawsVideo && !(isStory && GameManager::Instance().currentLevel <= lastLevelWithoutVideos)) {
        RewardedVideo::Instance().ShowVideo(RewardedVideo::TypeVideo::Empty, "menu");
    } else {
        AdsManager::Instance().ShowInterstitial("menu");
    }
}
