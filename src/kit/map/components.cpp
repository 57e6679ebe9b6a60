/*
 * Lists the marker and the trail as the level map's components.
 */
#include "engine/scene/schema.h"
#include "kit/map/level_marker.h"
#include "kit/map/level_trail.h"

namespace {
const Components<LevelMarker, LevelTrail> levelMap;
}
