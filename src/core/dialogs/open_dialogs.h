#pragma once

#include <vector>

#include "engine/scene/singleton.h"

// What the pop-ups keep up to date for the back key and the world map.
namespace OpenDialogs {

// The back key closes them from the end.
inline auto& backKeyList = GameWide<std::vector<Ref<SceneObject>>>();
// The taps on level markers since the level-start dialog last closed.
inline int& mapClicks = GameWide(0);

}  // namespace OpenDialogs

// Counts the open pop-ups of its scene.
class ManagerClickDialog : public Singleton<ManagerClickDialog> {
public:
    int countClick = 0;
    // In the order in which they opened: the last is on top.
    std::vector<Ref<SceneObject>> stacked;
};
