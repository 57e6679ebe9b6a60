#include "engine/scene/schema.h"
#include "meta/missions/mission_controller.h"

const Components<MissionController> missions;
