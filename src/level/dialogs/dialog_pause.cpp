/*
 * Writes the number of the level into the pause dialog whenever the dialog is enabled.
 */
#include "level/dialogs/dialog_pause.h"

#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "level/dialogs/level_label.h"

void DialogPause::Describe(Schema<DialogPause>& schema) {
    schema.Required("levelText", &DialogPause::levelText);
}

void DialogPause::OnEnable() { levelText->SetText(LevelLabel()); }
