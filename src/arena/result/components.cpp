#include "arena/result/dialog_victory_pvp.h"
#include "engine/scene/schema.h"

namespace {

const Components<DialogFailPVP, DialogVictoryPVP, PlayerInfoWinLose> result;

}  // namespace
