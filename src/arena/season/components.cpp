/*
 * Lists the ranking client and the season clock in one Components constant.
 */
#include "arena/season/leader_board_controller.h"
#include "arena/season/time_rank_controller.h"
#include "engine/scene/schema.h"

namespace {

const Components<LeaderBoardController, TimeRankController> season;

}  // namespace
