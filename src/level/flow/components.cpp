/*
 * Names the components of the level's flow in one constant: managers, checkpoints and the victory
 * point.
 */
#include "engine/scene/schema.h"
#include "level/flow/check_point_plus.h"
#include "level/flow/game_manager_custom.h"
#include "level/flow/level_manager_custom.h"
#include "level/flow/victory_point.h"

const Components<GameManagerCustom, LevelManagerCustom, CheckPointPlus, TutorialCheckpoint, VictoryPoint>
    flow;
