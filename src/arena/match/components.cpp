/*
 * Lists the match's component types in one static object and its two dialogs in another, separate
 * from the first.
 */
#include "arena/match/clocks.h"
#include "arena/match/dialog_lost_connect.h"
#include "arena/match/dialog_quit_game.h"
#include "arena/match/game_manager_pvp.h"
#include "arena/match/magic_door_pvp.h"
#include "engine/scene/schema.h"

namespace {

const Components<GameManagerPVP, CountdownTimer, CountDownPVP, MagicDoorPVP> match;
const Components<DialogLostConnect, DialogQuitGame> dialogs;

}  // namespace
