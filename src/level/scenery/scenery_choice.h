#pragma once

#include <optional>

#include "core/scenes/play_mode.h"

// Which extras of the scenery a scene shows, by the kind of play and its place among the scenes.
struct SceneryChoice {
    PlayMode mode = PlayMode::PlayNormal;
    int buildIndex = 0;

    static SceneryChoice OfCurrentScene();

    // A story level's number; otherwise a time challenge's index.
    int Level() const;
    // Nothing where the mode leaves it to the scene.
    std::optional<bool> ShowsSky() const;
    std::optional<bool> ShowsWaterfall() const;
};
