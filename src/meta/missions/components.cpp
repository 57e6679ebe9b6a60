/*
 * Declares the mission components in three groups: the controller with its button and screen, the
 * mission rows, and the claim dialog with its card.
 */
#include "engine/scene/schema.h"
#include "meta/missions/button_misssion.h"
#include "meta/missions/dialog_claim_reward.h"
#include "meta/missions/dialog_daily_mission.h"
#include "meta/missions/mission_controller.h"
#include "meta/missions/mission_definition.h"

namespace {

const Components<MissionController, ButtonMisssion, DialogDailyMission> missions;
const Components<MissionDefinition, MissionChild, MissionMain> rows;
const Components<DialogClaimReward, ItemClaimReward> rewards;

}  // namespace
