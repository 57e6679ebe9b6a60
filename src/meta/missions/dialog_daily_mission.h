#pragma once

#include "core/auto_singleton.h"
#include "meta/missions/mission_controller.h"

// The daily-missions screen. Its rows look after themselves.
class DialogDailyMission : public AutoSingleton<DialogDailyMission> {
public:
    static void Describe(Schema<DialogDailyMission>& schema);

    // For development: counts one step of `mission`.
    void Test() const { MissionController::UpdateMission(mission); }

private:
    NameMission mission = NameMission::Level;
};
