/*
 * Maps the mode of play and the scene's build index to list entries and yes-or-no answers. Level
 * counts the index from the start of its mode, and the other methods divide that number into bands
 * or compare it with ranges. An empty answer leaves the choice to the caller. An entry may lie
 * beyond the end of the caller's list, so the caller has to check it.
 */
#include "level/scenery/scenery_choice.h"

#include "core/data/constants.h"
#include "engine/scene/scenes.h"

namespace {

constexpr int levelsPerBand = 20;
constexpr int challengesPerBand = 10;
constexpr int golemBackdrop = 2;
constexpr std::string_view arenaPrefix = "Level";
constexpr int arenaCourses = 7;

struct Range {
    int first, last;
};

std::optional<bool> IsWithin(const SceneryChoice& scene, Range story, Range challenges) {
    if (scene.mode != PlayMode::PlayNormal && scene.mode != PlayMode::PlayChallengen) return std::nullopt;
    const Range range = scene.mode == PlayMode::PlayNormal ? story : challenges;
    return scene.Level() >= range.first && scene.Level() <= range.last;
}

std::optional<int> ArenaCourse(std::string_view sceneName) {
    // The whole name has to match: Level1 to Level7 give 0 to 6, and Level10 gives nothing.
    for (int course = 1; course <= arenaCourses; ++course)
        if (sceneName == std::string(arenaPrefix) + std::to_string(course)) return course - 1;
    return std::nullopt;
}

}  // namespace

SceneryChoice SceneryChoice::OfCurrentScene() { return {currentPlayMode, Scenes::BuildIndex()}; }

int SceneryChoice::Level() const {
    return buildIndex -
           (mode == PlayMode::PlayNormal ? UtilsLocal::LevelIgnored : UtilsLocal::LevelChallengeIgnored);
}

std::optional<int> SceneryChoice::Backdrop(std::optional<int> season, std::string_view sceneName) const {
    switch (mode) {
        case PlayMode::PlayNormal: return Level() > 0 ? season : std::nullopt;
        case PlayMode::PlayChallengen: return Level() / challengesPerBand;
        case PlayMode::PlayBossChallenge: return golemBackdrop;
        case PlayMode::PVP: return ArenaCourse(sceneName);
    }
    return std::nullopt;
}

// A negative level is turned away because integer division rounds towards zero: -1 / 10 would give
// the first band. Story levels count from 1, hence the subtraction at the end: level 20 still
// gives 0, and 21 gives 1.
std::optional<int> SceneryChoice::Terrain(int entries) const {
    const int level = Level();
    if (mode != PlayMode::PlayNormal) {
        // The boss challenge comes just before the first time challenge, in no band of theirs.
        if (level < 0) return std::nullopt;
        return level / challengesPerBand;
    }
    if (level <= 0 || level / levelsPerBand >= entries) return std::nullopt;
    return (level - 1) / levelsPerBand;
}

// Both ends of a range count. In a list that is long enough, Terrain gives entry 3 for these same
// levels, but the numbers are written out here and do not follow a change to the band sizes.
std::optional<bool> SceneryChoice::ShowsSky() const { return IsWithin(*this, {61, 80}, {30, 39}); }

std::optional<bool> SceneryChoice::ShowsWaterfall() const { return IsWithin(*this, {81, 99}, {40, 50}); }
