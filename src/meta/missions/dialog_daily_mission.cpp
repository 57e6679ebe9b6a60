/*
 * Declares that the screen needs a DialogManager, and exposes the mission that Test counts.
 */
#include "meta/missions/dialog_daily_mission.h"

#include "core/dialogs/dialog_manager.h"
#include "engine/scene/schema.h"

void DialogDailyMission::Describe(Schema<DialogDailyMission>& schema) {
    schema.Needs<DialogManager>()
        .Field("mission", &DialogDailyMission::mission)
        .Handler("Test", &DialogDailyMission::Test);
}
