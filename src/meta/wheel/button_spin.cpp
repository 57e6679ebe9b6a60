/*
 * Opens the wheel's dialog from the map and refills the free rounds when the button starts on a
 * new day, provided the wheel is open to the player. The time of the last refill is kept as text
 * in the settings.
 */
#include "meta/wheel/button_spin.h"

#include "core/data/keys.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/toast.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "meta/wheel/dialog_spin.h"
#include "meta/wheel/spin_controller.h"

namespace {

void RefillOnceADay() {
    const auto lastRefill = ParseDateTime(Settings::GetText(UtilsLocal::TimeSaveSpin));
    // With no date that can be read, as on the first run, the rounds are given. A refill at 23:50
    // allows another at 00:10.
    if (lastRefill && !IsLaterDay(Device::Now(), *lastRefill)) return;
    SpinController::GiveFreeRounds();
    Settings::SetText(UtilsLocal::TimeSaveSpin, ToText(Device::Now()));
}

}  // namespace

void ButtonSpin::Describe(Schema<ButtonSpin>& schema) {
    schema.Extends<GatedButton>().Handler("OnClickSpin", &ButtonSpin::OnClickSpin);
}

void ButtonSpin::OnStart() {
    GatedButton::OnStart();
    if (IsOpen()) RefillOnceADay();
}

bool ButtonSpin::HasSomethingWaiting() const { return SpinController::NumSpinFree() > 0; }

void ButtonSpin::OnClickSpin() const {
    if (IsOpen())
        ShowDialogOf(DialogSpin::Instance());
    else
        Toast::ShowText(Numbered("Completed Level ", levelToWin));
}
