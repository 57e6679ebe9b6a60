/*
 * Lists the result dialog and its player row in one Components constant.
 */
#include "arena/result/dialog_victory_pvp.h"
#include "engine/scene/schema.h"

namespace {

const Components<DialogVictoryPVP, PlayerInfoWinLose> result;

}  // namespace
