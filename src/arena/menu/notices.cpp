/*
 * Rebuilds the pause notice on each frame from the season clock's text, so the time shown follows
 * the clock without a signal from it.
 */
#include "arena/menu/notices.h"

#include "arena/season/time_rank_controller.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"

void DialogPauseRank::Describe(Schema<DialogPauseRank>& schema) {
    schema.Required("TxtPauseRank", &DialogPauseRank::TxtPauseRank);
}

void DialogPauseRank::OnFrame() {
    TxtPauseRank->SetText(
        "The Arena is going the end.You can play when start new Arena. Please come back after " +
        TimeRankController::Instances->StrTimeShow);
}
