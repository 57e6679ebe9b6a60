/*
 * Instantiates Components for the ranking, reward and hero selection types in three file-local
 * constants, one for each group.
 */
#include "arena/ranking/dialog_change_hero.h"
#include "arena/ranking/dialog_rank.h"
#include "arena/ranking/season_rewards.h"
#include "engine/scene/schema.h"

namespace {

const Components<DialogHelpRank, DialogRank, ItemRankAll> ranking;
const Components<DialogClaimRewardRank, DialogRewardArena, ItemRewardArena> rewards;
const Components<DialogChangeHero, ItemSelectHero> heroes;

}  // namespace
