/*
 * Lists the booster bar's and the booster dialogs' component types in two static objects for the
 * scene schema.
 */
#include "engine/scene/schema.h"
#include "meta/boosters/booster_bar.h"
#include "meta/boosters/dialog_buy_booster.h"
#include "meta/boosters/dialog_unlock_booster.h"

namespace {

const Components<BoosterDefinition, ChosenBooster, InfoBooster> bar;
const Components<DialogBuyBooster, DialogUnlockBooster, ItemBuyBooster> dialogs;

}  // namespace
