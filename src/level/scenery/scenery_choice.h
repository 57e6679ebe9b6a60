#pragma once

#include <optional>
#include <string_view>

#include "core/scenes/play_mode.h"

// Which scenery a scene shows, by the kind of play and its place among the scenes.
struct SceneryChoice {
    PlayMode mode = PlayMode::PlayNormal;
    int buildIndex = 0;

    static SceneryChoice OfCurrentScene();

    // A story level's number; otherwise a time challenge's index.
    int Level() const;
    // The entry of a list of backdrops. A story level takes that of its season, if it has one.
    std::optional<int> Backdrop(std::optional<int> season, std::string_view sceneName) const;
    // The entry of a list of terrains that holds that many.
    std::optional<int> Terrain(int entries) const;
    // Nothing where the mode leaves it to the scene.
    std::optional<bool> ShowsSky() const;
    std::optional<bool> ShowsWaterfall() const;
};
