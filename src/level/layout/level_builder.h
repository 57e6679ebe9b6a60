#pragma once

#include "engine/scene/singleton.h"
#include "level/layout/level_layout.h"

// Turns the level that is named like the scene into objects: terrain, scenery, pits and everything placed.
class LevelBuilder : public Singleton<LevelBuilder> {
public:
    // Played once in place of the next level scene's own: a level's text, for trying things out.
    static inline std::string& nextLevelText = GameWide<std::string>();

    void OnCreate() override;

    const LevelLayout& Layout() const { return layout; }

private:
    void BuildGround();
    void BuildThings();

    LevelLayout layout;
};
