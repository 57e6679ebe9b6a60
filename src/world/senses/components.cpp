/*
 * Names the two distance-checking component types in one global constant.
 */
#include "engine/scene/schema.h"
#include "world/senses/culling.h"

const Components<CameraVisible, HandleDistanceList> senses;
