#pragma once

#include <optional>
#include <string_view>

#include "core/scenes/play_mode.h"

// Which entry of a list of scenery a scene takes, by the kind of play and its place among the scenes.
struct SceneryChoice {
    PlayMode mode = PlayMode::PlayNormal;
    int buildIndex = 0;

    static SceneryChoice OfCurrentScene();

    // A story level's number; otherwise a time challenge's index.
    int Level() const;
    // A story level takes that of its season, if it has one.
    std::optional<int> Backdrop(std::optional<int> season, std::string_view sceneName) const;
    std::optional<int> TerrainTop() const;
    // Nothing where the mode leaves it to the scene.
    std::optional<bool> ShowsSky() const;
    std::optional<bool> ShowsWaterfall() const;
};
