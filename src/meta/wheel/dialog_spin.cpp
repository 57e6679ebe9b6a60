/*
 * Runs the wheel's screen: its two spin buttons, the cover that replaces them during a spin and
 * the button that ends the cooldown. It keeps no count of its own; captions and buttons are set
 * anew from SpinController and TimerSpin in each frame, so a change there needs no message to this
 * screen. SpinRunning switches between the idle and the turning state.
 */
#include "meta/wheel/dialog_spin.h"

#include "core/dialogs/dialog_manager.h"
#include "core/timers/timer_spin.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "meta/wheel/mini_game.h"
#include "meta/wheel/spin_controller.h"
#include "meta/wheel/tab_claim_rewar_spin.h"

void DialogSpin::Describe(Schema<DialogSpin>& schema) {
    schema.Needs<DialogManager>()
        .Required("ButtonSpinFree", &DialogSpin::ButtonSpinFree)
        .Required("ButtonSpinGold", &DialogSpin::ButtonSpinGold)
        .Required("Loading", &DialogSpin::Loading)
        .Required("TabClaimReward", &DialogSpin::TabClaimReward)
        .Required("NumSpinFreeText", &DialogSpin::NumSpinFreeText);
}

// The prize of a spin that was cut short is shown as the wheel would have shown it.
void DialogSpin::OnStart() {
    const auto prize = SpinController::UnclaimedPrize();
    if (!prize) return;
    ShowDialogOf(*this);
    TabClaimReward->ShowClaimReward(*prize);
}

void DialogSpin::OnFrame() {
    NumSpinFreeText->SetText(SpinController::NumSpinFree());
    ButtonSpinFree->interactable = SpinController::NumSpinFree() > 0;
    ButtonSpinGold->interactable = SpinController::CanAffordSpin();
}

void DialogSpin::OnDestroy() {
    // When the scene is torn down the controller may be gone before this screen, hence the test.
    if (SpinController::Instances) SpinController::Instances->AbandonSpin();
}

void DialogSpin::ShowButtonSpin(bool show) {
    ButtonSpinFree->Object().SetActive(show);
    ButtonSpinGold->Object().SetActive(show);
    Loading->SetActive(false);
}

void DialogSpin::SpinRunning(bool running) {
    ShowButtonSpin(!running);
    // Has to follow ShowButtonSpin, which switches the cover off; the other way round the cover
    // would be missing during a spin.
    Loading->SetActive(running);
    Get<DialogManager>().isHeldOpen = running;
}

void ButtonSkipTimeSpin::Describe(Schema<ButtonSkipTimeSpin>& schema) {
    schema.Required("button", &ButtonSkipTimeSpin::button)
        .Required("TimerText", &ButtonSkipTimeSpin::TimerText)
        .Required("readyCaption", &ButtonSkipTimeSpin::readyCaption)
        .Handler("OnClickSkipTimer", &ButtonSkipTimeSpin::OnClickSkipTimer);
}

void ButtonSkipTimeSpin::OnLateFrame() {
    // The last free spin begins the cooldown only when its prize is shown: until then nothing is on offer.
    const bool isNeeded = SpinController::NumSpinFree() == 0 && !SpinController::Instances->IsSpinUnderWay();
    // Once the cooldown is over the caption replaces the countdown and the button can be clicked;
    // before that the button is visible but does not respond.
    const bool isReady = !TimerSpin::Instances->IsDoNotAllowSpin();
    button->Object().SetActive(isNeeded);
    button->interactable = isReady;
    readyCaption->SetActive(isReady);
    TimerText->Object().SetActive(!isReady);
    TimerText->SetText(TimerSpin::Instances->StrTimeShow);
}

void ButtonSkipTimeSpin::OnClickSkipTimer() {
    TimerSpin::Instances->OnClickSkipTime();
    SpinController::RestFreeRound();
}
