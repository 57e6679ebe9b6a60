/*
 * Runs the rows of the daily-missions screen, from stored progress to paid claim. A row loads its
 * slot when enabled and draws it through UpdateUi. A claim first closes the round in the slot and
 * reloads the rows, then hands the rewards to Cn->ShowReward. The main row takes its progress from
 * MainMissionProgress instead, so each claim of another row must refresh it.
 */
#include "meta/missions/mission_definition.h"

#include <fmt/format.h>

#include "core/data/connect_data.h"
#include "engine/random.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/missions/mission_controller.h"

using UtilsLocal::Cn;

namespace {

using enum TypeReward;

constexpr RewardClaim mainTickets{TicketArena, 2};
constexpr RewardClaim mainSpins{TicketSpin, 1};
constexpr int mainBoosters = 2;
// Each booster that the player unlocks puts one more of these into the draw.
constexpr TypeReward boosterDraw[] = {Booster1, Booster2, Booster3, Booster4, Booster4, Booster1, Booster1};

// Draws a position in the list, counted from 1, so a draw of 6 reads entry 5, Booster1. The
// repeats make Booster1 and Booster4 likelier once enough boosters are unlocked. A draw past the
// seventh entry gives Gold.
TypeReward DrawBooster() {
    const auto unlocked = std::ranges::count_if(
        Cn->TblBoosters, [](const Booster& booster) { return booster.LevelUnlock <= Cn->MyItem.Level; });
    const int drawn = Random::Range(1, int(unlocked));
    return drawn <= std::ssize(boosterDraw) ? boosterDraw[drawn - 1] : Gold;
}

void Award(std::vector<RewardClaim> rewards) {
    // Runs after the slots have changed, so that IsClaim no longer counts the mission just
    // claimed.
    MissionController::Instance->UpdateNoti();
    Cn->ShowReward(std::move(rewards));
}

}  // namespace

void MissionDefinition::Describe(Schema<MissionDefinition>& schema) {
    using Self = MissionDefinition;
    schema.Required("IdTypeMission", &Self::IdTypeMission)
        .Field("NameMissionText", &Self::NameMissionText)
        .Required("NumCompleText", &Self::NumCompleText)
        .Required("ProgressMissionImage", &Self::ProgressMissionImage)
        .Required("ButtonClaim", &Self::ButtonClaim)
        .Required("highlight", &Self::highlight)
        .Handler("OnClickClaim", &Self::OnClickClaim);
}

void MissionDefinition::LoadMission() {
    missionDaily = Slot().Mission();
    numTotalNeed = Slot().Target();
    if (NameMissionText) NameMissionText->SetText(missionDaily.Title);
    UpdateUi();
}

void MissionDefinition::UpdateUi() {
    // Counting can run past the target, so the surplus is cut from the stored value too: 7 of 5
    // becomes 5.
    if (Slot().Progress() > numTotalNeed) Slot().SetProgress(numTotalNeed);
    const int progress = Slot().Progress();
    NumCompleText->SetText(fmt::format("{} / {}", progress, numTotalNeed));
    // 3 of 5 fills 0.6 of the bar. The lower limit of 1 avoids dividing by zero when there is no
    // target.
    ProgressMissionImage->fillAmount = float(progress) / float(std::max(numTotalNeed, 1));
    ButtonClaim->interactable = IsReached();
    highlight->SetActive(IsReached());
}

void MissionDefinition::OnClickClaim() {
    // Checked against the stored progress, whatever the button's state, so a second click after
    // the reset pays nothing unless the new round is also reached.
    if (!IsReached()) return;
    ResetMission();
    ShowReward();
}

void MissionDefinition::ResetMission() {
    Slot().Complete();
    // The main row depends on the other rows' claims, so it is redrawn as well. The call after it
    // is virtual and reloads this row in its own way.
    MissionMain::Instance().LoadMission();
    LoadMission();
}

void MissionDefinition::ShowReward() {
    Award({{Gold, Random::Range(missionDaily.Random1, missionDaily.Random2)}});
}

void MissionChild::Describe(Schema<MissionChild>& schema) {
    schema.Extends<MissionDefinition>()
        .Required("picture", &MissionChild::picture)
        .Required("picturesById", &MissionChild::picturesById)
        .Required("goldText", &MissionChild::goldText);
}

void MissionChild::LoadMission() {
    MissionDefinition::LoadMission();
    // The mission's IdName is the index, and `at` throws if there is no picture for it.
    picture->sprite = picturesById.at(missionDaily.IdName);
    // Shows the lower bound of the draw: with Random1 at 20 the text is 20+.
    goldText->SetText(fmt::format("{}+", missionDaily.Random1));
}

void MissionMain::LoadMission() {
    numTotalNeed = MissionSlot::claimsPerMainMission;
    // Copies the progress into the row's own slot, because UpdateUi and IsReached read it from
    // there.
    Slot().SetProgress(MainMissionProgress());
    UpdateUi();
}

void MissionMain::OnClickClaim() {
    if (!IsReached()) return;
    // Counted before ResetMission, whose reload asks for MainMissionProgress again.
    // MissionController sets this count back to 0 on a new day.
    Settings::SetInt(UtilsLocal::TimeComplateMain, MainMissionClaims() + 1);
    ResetMission();
    ShowReward();
}

void MissionMain::ShowReward() { Award({mainTickets, mainSpins, {DrawBooster(), mainBoosters}}); }
