#include "meta/missions/button_misssion.h"

#include "meta/missions/mission_controller.h"

void ButtonMisssion::OnStart() {
    GatedButton::OnStart();
    // The game may have been running since yesterday.
    MissionController::Instance->CheckTimer();
}

bool ButtonMisssion::HasSomethingWaiting() const { return MissionController::Instance->IsClaim; }
