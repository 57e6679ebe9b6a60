#pragma once

#include "core/data/records.h"

// One of the day's four missions, as the stored settings have it. The last slot holds the main mission.
struct MissionSlot {
    static constexpr int count = 4;
    static constexpr int main = 3;
    static constexpr int claimsPerMainMission = 5;

    int index = 0;

    int MissionId() const;
    MissionDaily Mission() const;
    int Progress() const;
    int Completions() const;
    // Grows with each completion. 0 for a mission that does not exist.
    int Target() const;
    bool IsClaimable() const;

    void SetProgress(int steps) const;
    // Counts a completion, and sets out for the next from nothing.
    void Complete() const;
    // Draws one of the slot's two missions, with nothing done yet.
    void StartDay() const;
};

// Today's claims in the other slots that the main mission has not paid for yet.
int MainMissionProgress();
// How often the main mission has paid today.
int MainMissionClaims();
