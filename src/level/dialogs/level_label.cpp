/*
 * Derives the number of a level from the build index of its scene.
 */
#include "level/dialogs/level_label.h"

#include "core/data/constants.h"
#include "core/data/keys.h"
#include "core/scenes/play_mode.h"
#include "engine/scene/scenes.h"

std::string LevelLabel() {
    constexpr auto stem = "Level : ";
    if (currentPlayMode == PlayMode::PlayNormal)
        return Numbered(stem, Scenes::BuildIndex() - UtilsLocal::LevelIgnored);
    // Counted from 1: the scene whose index equals LevelChallengeIgnored is challenge level 1.
    if (currentPlayMode == PlayMode::PlayChallengen)
        return Numbered(stem, Scenes::BuildIndex() - UtilsLocal::LevelChallengeIgnored + 1);
    return "";
}
