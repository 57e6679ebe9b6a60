/*
 * Makes the wheel's component types known to the scene engine: the two constants are not used by
 * name, and constructing them is what does the work.
 */
#include "engine/scene/schema.h"
#include "meta/wheel/button_spin.h"
#include "meta/wheel/dialog_spin.h"
#include "meta/wheel/mini_game_controller.h"
#include "meta/wheel/prize_wheel.h"
#include "meta/wheel/prize_wheel_reward.h"
#include "meta/wheel/spin_controller.h"
#include "meta/wheel/tab_claim_rewar_spin.h"

namespace {

const Components<ButtonSpin, SpinController, DialogSpin, ButtonSkipTimeSpin, TabClaimRewarSpin> screen;
const Components<MiniGame, MiniGame_Reward, MiniGame_Controller, PrizeWheel, PrizeWheel_Reward> wheel;

}  // namespace
