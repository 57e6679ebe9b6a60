/*
 * Yes leads on to the fail dialog, X back to the revive offer. Either way the next dialog is shown
 * before this one exits.
 */
#include "level/dialogs/lost_progress_dialog.h"

#include "core/dialogs/dialog_manager.h"
#include "engine/scene/schema.h"
#include "level/dialogs/dialog_fail.h"
#include "level/dialogs/dialog_revive_player.h"

void LostProgressDialog::Describe(Schema<LostProgressDialog>& schema) {
    schema.Handler("ButtonYes", &LostProgressDialog::ButtonYes)
        .Handler("ButtonX", &LostProgressDialog::ButtonX);
}

void LostProgressDialog::ButtonYes() {
    DialogFail::Instance().ShowDialog();
    ExitDialogOf(*this);
}

void LostProgressDialog::ButtonX() {
    ShowDialogOf(DialogRevivePlayer::Instance());
    ExitDialogOf(*this);
}
