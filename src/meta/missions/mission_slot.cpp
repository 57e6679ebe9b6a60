/*
 * Keeps a day's missions in the settings store, under keys numbered by slot, so a MissionSlot
 * carries only its index and reads afresh on each call. Progress is held against a target that
 * Completions raises. The main mission's progress is not stored as steps: it is worked out from
 * the other slots' completions, less what its own claims have used up.
 */
#include "meta/missions/mission_slot.h"

#include "core/data/connect_data.h"
#include "engine/random.h"
#include "engine/storage/settings.h"

namespace {

constexpr int missionsPerSlot = 2;
// No day holds more steps or claims than this: a larger stored count, or a negative one, is damage, and
// counts nothing.
constexpr int mostInADay = 10'000;

int StoredCount(const std::string& key) {
    const int count = Settings::GetInt(key);
    return count >= 0 && count <= mostInADay ? count : 0;
}

}  // namespace

int MissionSlot::MissionId() const { return Settings::GetInt(Numbered(UtilsLocal::NameMission, index)); }

MissionDaily MissionSlot::Mission() const { return UtilsLocal::Cn->GetMissionDaily(index, MissionId()); }

int MissionSlot::Progress() const { return StoredCount(Numbered(UtilsLocal::NumCurrentMission, index)); }

int MissionSlot::Completions() const { return StoredCount(Numbered(UtilsLocal::TimeCompleteMission, index)); }

// With a Rate of 3 the targets run 3, 6, 9, and each is counted from 0 again, since Complete
// clears the steps.
int MissionSlot::Target() const { return Mission().Rate * (1 + Completions()); }

// The first test is needed because a target of 0 would be met by a progress of 0.
bool MissionSlot::IsClaimable() const { return Target() >= 1 && Progress() >= Target(); }

void MissionSlot::SetProgress(int steps) const {
    Settings::SetInt(Numbered(UtilsLocal::NumCurrentMission, index), steps);
}

void MissionSlot::Complete() const {
    Settings::SetInt(Numbered(UtilsLocal::TimeCompleteMission, index), Completions() + 1);
    SetProgress(0);
}

void MissionSlot::StartDay() const {
    const int first = index * missionsPerSlot;
    // The upper bound is left out: slot 1 draws mission 2 or 3.
    Settings::SetInt(Numbered(UtilsLocal::NameMission, index), Random::Range(first, first + missionsPerSlot));
    Settings::SetInt(Numbered(UtilsLocal::TimeCompleteMission, index), 0);
    SetProgress(0);
}

int MainMissionProgress() {
    int claims = 0;
    for (int index = 0; index < MissionSlot::main; ++index) claims += MissionSlot{index}.Completions();
    // Seven claims in the other slots and one payout leave 7 - 5 * 1 = 2.
    return claims - MissionSlot::claimsPerMainMission * MainMissionClaims();
}

int MainMissionClaims() { return StoredCount(UtilsLocal::TimeComplateMain); }
