/*
 * Counts reported happenings into the day's mission slots and keeps IsClaim up to date. Each count
 * first passes through CheckTimer, which starts a new day if one is due. The progress lives in the
 * settings and the slots, so the static methods work on the same state as the component.
 */
#include "meta/missions/mission_controller.h"

#include "core/data/keys.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "meta/missions/mission_slot.h"

namespace {

constexpr int goldMissionAmount = 50;

// Which slot counts a happening, on the days when it holds which mission.
struct Counted {
    NameMission kind;
    MissionSlot slot;
    int missionId;
};

// A slot holds one of two missions. A boss win moves slot 0 only while that slot holds mission 1;
// on a day with mission 0 it is ignored. Spin has no row, so reporting it counts nothing.
constexpr Counted counted[] = {
    {NameMission::Level, {0}, 0},     {NameMission::Boss, {0}, 1},  {NameMission::Arena, {1}, 2},
    {NameMission::Challenge, {1}, 3}, {NameMission::Video, {2}, 4}, {NameMission::Gold, {2}, 5},
};

}  // namespace

void MissionController::Describe(Schema<MissionController>& schema) {
    schema.Shown("IsClaim", &MissionController::IsClaim);
}

void MissionController::OnCreate() {
    Instance = this;
    // Lets the controller outlive its scene, so that levels can report to it too.
    Object().MakeLasting();
}

void MissionController::UpdateMission(NameMission kind) {
    if (!Instance) return;
    // What happens after midnight counts for the new day, even in a level begun the day before.
    Instance->CheckTimer();
    for (const auto& [countedKind, slot, missionId] : counted) {
        if (countedKind == kind && slot.MissionId() == missionId) slot.SetProgress(slot.Progress() + 1);
    }
    Instance->UpdateNoti();
}

void MissionController::UpdateMissionGold() {
    if (Settings::GetInt(UtilsLocal::SUM_COINS) >= goldMissionAmount) UpdateMission(NameMission::Gold);
}

void MissionController::UpdateNoti() {
    // Starts from the main mission, then any claimable slot can turn the flag on but none can turn
    // it off.
    IsClaim = MainMissionProgress() >= MissionSlot::claimsPerMainMission;
    for (int index = 0; index < MissionSlot::count; ++index) IsClaim |= MissionSlot{index}.IsClaimable();
}

void MissionController::CheckTimer() {
    if (IsNewDay()) ResetMission();
    UpdateNoti();
}

bool MissionController::IsNewDay() {
    const auto dayStart = ParseDateTime(Settings::GetText(UtilsLocal::TimeSaveMission));
    // A missing or unreadable date counts as a new day. A clock set back does not, so the day's
    // missions stay.
    if (dayStart && !IsLaterDay(Device::Now(), *dayStart)) return false;
    Settings::SetText(UtilsLocal::TimeSaveMission, ToText(Device::Now()));
    return true;
}

void MissionController::ResetMission() {
    // The main mission's claims start again from 0 along with the slots.
    Settings::SetInt(UtilsLocal::TimeComplateMain, 0);
    for (int index = 0; index < MissionSlot::count; ++index) MissionSlot{index}.StartDay();
}
