/*
 * Shows a lost level's label, and the button for clearing it once a boss has won often enough.
 * OnEnable works both out anew each time the dialog's object is enabled.
 */
#include "level/dialogs/dialog_fail.h"

#include "core/dialogs/dialog_manager.h"
#include "core/scenes/play_mode.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "level/dialogs/level_label.h"
#include "level/flow/game_manager_custom.h"

namespace {
constexpr int bossDeathsBeforeSkip = 5;
}

void DialogFail::Describe(Schema<DialogFail>& schema) {
    schema.Required("levelText", &DialogFail::levelText)
        .Required("buttonClearLevel", &DialogFail::buttonClearLevel)
        .Field("starFX", &DialogFail::starFX);
}

void DialogFail::OnEnable() {
    levelText->SetText(LevelLabel());
    // Hidden at 4 boss deaths and shown from 5; buying the skip sets the count back to 0.
    buttonClearLevel->SetActive(currentPlayMode == PlayMode::PlayNormal &&
                                GameManagerCustom::numberDeadByBoss >= bossDeathsBeforeSkip);
}

void DialogFail::ShowDialog() {
    // A challenge's hero may still die after the time has run out.
    if (Get<DialogManager>().IsOpen()) return;
    Audio::Play(starFX);
    ShowDialogOf(*this);
}
