/*
 * Charges for a spin, starts it and tracks whether one is under way. A click on either paid button
 * draws and stores the prize, takes the payment and, after a short delay, starts the round.
 * OnStartSpinning and OnSpinFinish mark the later stages, and the flags they share with the
 * payment keep a second spin from being bought meanwhile. The stored prize outlasts the spin,
 * until ForgetUnclaimedPrize deletes it.
 */
#include "meta/wheel/spin_controller.h"

#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/events/relay.h"
#include "core/timers/timer_spin.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "meta/counters/counters.h"
#include "meta/missions/mission_controller.h"
#include "meta/wheel/dialog_spin.h"
#include "meta/wheel/mini_game.h"
#include "meta/wheel/mini_game_controller.h"
#include "meta/wheel/prize_wheel_reward.h"

using UtilsLocal::Cn;

namespace {

constexpr int freeRoundsPerRefill = 2;
constexpr auto spinDelay = 0.2s;
constexpr auto unclaimedPrize = "SpinPrizeUnclaimed";

}  // namespace

void SpinController::Describe(Schema<SpinController>& schema) {
    using Self = SpinController;
    schema.Shown("isPlaying", &Self::isPlaying)
        .Shown("isClickSpin", &Self::isClickSpin)
        .Shown("isCloseDialog", &Self::isCloseDialog)
        .Handler("OnClickSpinDemo", &Self::OnClickSpinDemo)
        .Handler("HandRunningSpin", &Self::HandRunningSpin)
        .Handler("HandleOpenDialog", &Self::HandleOpenDialog)
        .Handler("HandCloseDialog", &Self::HandCloseDialog)
        .Handler("OnClickButtonX", &Self::OnClickButtonX);
}

void SpinController::OnCreate() {
    Instances = this;
    Object().MakeLasting();
}

void SpinController::OnStart() { Relay::OnTimeStart(); }

int SpinController::NumSpinFree() { return std::max(Cn->MyItem.FreeRound, 0); }

bool SpinController::CanAffordSpin() { return Cn->MyItem.Gold >= spinPrice; }

void SpinController::OnClickSpinFree() {
    // DrawPrize comes last because it stores what it draws: a click refused for another reason
    // must not overwrite the stored prize. When the draw itself fails, nothing has been charged
    // yet.
    if (NumSpinFree() == 0 || IsSpinUnderWay() || !DrawPrize()) return;
    --Cn->MyItem.FreeRound;
    Cn->SaveSpin();
    StartPaidSpin();
}

void SpinController::OnClickSpinGold() {
    if (!CanAffordSpin() || IsSpinUnderWay() || !DrawPrize()) return;
    Cn->MyItem.Gold -= spinPrice;
    Cn->SaveUser();
    MissionController::UpdateMissionGold();
    ButtonGold::UpdateAll();
    StartPaidSpin();
}

bool SpinController::DrawPrize() {
    const MiniGame_Reward* drawn = MiniGame::Instances ? MiniGame::Instances->GetRandomReward() : nullptr;
    // Without a wheel, or when the wheel yields no reward, the settings stay as they were.
    if (!drawn) return false;
    Settings::SetText(unclaimedPrize, drawn->Get<PrizeWheel_Reward>().GetPrize().ToText());
    return true;
}

std::optional<Prize> SpinController::UnclaimedPrize() {
    return Prize::FromText(Settings::GetText(unclaimedPrize));
}

void SpinController::ForgetUnclaimedPrize() { Settings::Delete(unclaimedPrize); }

void SpinController::StartPaidSpin() {
    // Set before the delay, while isPlaying is still false, so that another click in those 0.2
    // seconds buys nothing.
    isClickSpin = true;
    DialogSpin::Instance().Get<DialogManager>().isHeldOpen = true;
    Run(HandleRunSpin());
}

Routine SpinController::HandleRunSpin() {
    co_await Wait(spinDelay);
    MissionController::UpdateMission(NameMission::Spin);
    HandRunningSpin();
}

void SpinController::HandRunningSpin() {
    if (MiniGame::Instances) MiniGame::Instances->TryPlayingRound();
}

void SpinController::OnStartSpinning() {
    isPlaying = true;
    DialogSpin::Instance().SpinRunning(true);
}

void SpinController::OnSpinFinish() {
    isClickSpin = isPlaying = false;
    // Free rounds are counted down at payment, so the last one already reads 0 here. A spin for
    // gold can end with 0 as well.
    if (NumSpinFree() == 0) TimerSpin::Instances->OnClickButton();
    DialogSpin::Instance().SpinRunning(false);
}

void SpinController::GiveFreeRounds() {
    // Sets the count and does not add to it, so leftover rounds do not pile up.
    Cn->MyItem.FreeRound = freeRoundsPerRefill;
    Cn->SaveSpin();
}

void SpinController::RestFreeRound() {
    GiveFreeRounds();
    DialogSpin::Instance().ShowButtonSpin(true);
    MiniGame::Instances->controller->ResetGame();
}

void SpinController::HandleOpenDialog() {
    if (NumSpinFree() == 0) RestFreeRound();
}

void SpinController::OnClickButtonX() {
    // Only a count of exactly 1 raises the flag. Any other count clears it, and during play it
    // keeps its value.
    if (!isPlaying) isMissOutOpen = NumSpinFree() == 1;
}
