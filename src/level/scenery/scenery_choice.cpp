#include "level/scenery/scenery_choice.h"

#include "core/data/constants.h"
#include "engine/scene/scenes.h"

namespace {

struct Range {
    int first, last;
};

std::optional<bool> IsWithin(const SceneryChoice& scene, Range story, Range challenges) {
    if (scene.mode != PlayMode::PlayNormal && scene.mode != PlayMode::PlayChallengen) return std::nullopt;
    const Range range = scene.mode == PlayMode::PlayNormal ? story : challenges;
    return scene.Level() >= range.first && scene.Level() <= range.last;
}

}  // namespace

SceneryChoice SceneryChoice::OfCurrentScene() { return {currentPlayMode, Scenes::BuildIndex()}; }

int SceneryChoice::Level() const {
    return buildIndex -
           (mode == PlayMode::PlayNormal ? UtilsLocal::LevelIgnored : UtilsLocal::LevelChallengeIgnored);
}

std::optional<bool> SceneryChoice::ShowsSky() const { return IsWithin(*this, {61, 80}, {30, 39}); }

std::optional<bool> SceneryChoice::ShowsWaterfall() const { return IsWithin(*this, {81, 99}, {40, 50}); }
