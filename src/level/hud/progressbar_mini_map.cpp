/*
 * Places an x of the level on a bar between two fixed ends, and moves a marker there if one is
 * given.
 */
#include "level/hud/progressbar_mini_map.h"

#include <cmath>

#include "core/data/constants.h"

void ProgressbarMiniMap::OnStart() {
    if (const auto doors = FindTagged("DoorMap"); !doors.empty()) doorMap = doors.front();
}

void ProgressbarMiniMap::UpdateBar(float x, SceneObject* marker) {
    if (!doorMap) return;
    // std::lerp does not clamp, so an x beyond the door lands beyond the bar's end.
    posCurrent =
        std::lerp(UtilsLocal::posStartIconRace, UtilsLocal::posEndIconRace, x / doorMap->Position().x);
    if (marker) marker->SetLocalPosition({posCurrent, marker->LocalPosition().y});
}
