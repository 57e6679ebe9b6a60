/*
 * Names LevelBuilder to the component system by defining one constant at namespace scope.
 */
#include "engine/scene/schema.h"
#include "level/layout/level_builder.h"

const Components<LevelBuilder> layout;
