/*
 * Tells when a locked booster opens, and gives out stock of those that have opened.
 * CheckOpenBooster and SetBoosterOnceTime wait and then go through the booster table, each with
 * its own flag per booster, so one booster can get both gifts but neither of them twice from these
 * checks. The booster to show travels through BOOSTER_CLICK in the settings: ShowNewBooster writes
 * it before showing the dialog, and SetContent reads it on enabling.
 */
#include "meta/boosters/dialog_unlock_booster.h"

#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/toast.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/boosters/booster_table.h"

using namespace UtilsLocal;

namespace {

constexpr auto UNLOCK_BOOSTER_10 = "UnlockBooster10";  // + booster id
constexpr int lastStarterBooster = 3;
constexpr int lateStock = 10;
constexpr auto checkDelay = 1s;

// LEVELLAST is one ahead of the last win: at 6, level 5 has been won.
int LastLevelWon() { return Settings::GetInt(LEVELLAST) - 1; }

// True the first time only, and never for the boosters that every player starts with.
bool TakeOnce(std::string_view flag, const Booster& booster) {
    const std::string key = Numbered(flag, booster.Id);
    if (booster.Id <= lastStarterBooster || Settings::GetInt(key) != 0) return false;
    Settings::SetInt(key, 1);
    return true;
}

void GiveLateStock() {
    for (const Booster& booster : Cn->TblBoosters) {
        // TakeOnce marks the booster as it answers, so it has to come after the level test; asked
        // first, it would use up the gift of a booster that is still locked.
        if (booster.LevelUnlock < LastLevelWon() && TakeOnce(UNLOCK_BOOSTER_10, booster))
            Cn->UpdateBooster(booster.Id, lateStock);
    }
}

}  // namespace

void DialogUnlockBooster::Describe(Schema<DialogUnlockBooster>& schema) {
    using Self = DialogUnlockBooster;
    schema.Required("BoosterImage", &Self::BoosterImage)
        .Required("InfoText", &Self::InfoText)
        .Required("TitleText", &Self::TitleText)
        .Required("NumValueText", &Self::NumValueText)
        .Required("NameButtonText", &Self::NameButtonText)
        .Required("whenLocked", &Self::whenLocked)
        .Required("whenOpen", &Self::whenOpen)
        .Shown("isLocked", &Self::isLocked)
        .Handler("CheckOpenBooster", &Self::CheckOpenBooster)
        .Handler("SetBoosterOnceTime", &Self::SetBoosterOnceTime)
        .Handler("OnClickUnlock", &Self::OnClickUnlock)
        .Needs<DialogManager>();
}

// A pop-up is enabled once as its scene starts, and that must hand out nothing.
void DialogUnlockBooster::OnCreate() { Settings::SetInt(BOOSTER_CLICK, 0); }

void DialogUnlockBooster::CheckOpenBooster() { After(checkDelay, &DialogUnlockBooster::ShowNewBooster); }

void DialogUnlockBooster::SetBoosterOnceTime() { After(checkDelay, GiveLateStock); }

void DialogUnlockBooster::ShowNewBooster() {
    for (const Booster& booster : Cn->TblBoosters) {
        // With level 5 as the last win, only a booster whose LevelUnlock is 5 qualifies. The first
        // match ends the search; another with the same level keeps its flag unset for a later
        // check.
        if (booster.LevelUnlock != LastLevelWon() || !TakeOnce(BOOSTER_OPEN, booster)) continue;
        Settings::SetInt(BOOSTER_CLICK, booster.Id);
        return ShowDialogOf(*this);
    }
}

void DialogUnlockBooster::SetContent() {
    const Booster* booster = FindBooster(Settings::GetInt(BOOSTER_CLICK));
    // The 0 that OnCreate stores ends here, before any stock is given.
    if (!booster) return;
    _myBooster = *booster;
    isLocked = LastLevelWon() < booster->LevelUnlock;

    BoosterImage->sprite = BoosterPicture(booster->Id);
    TitleText->SetText(booster->Name);
    InfoText->SetText(booster->Info);
    NameButtonText->SetText(isLocked ? "Unlock" : "Claim");
    NumValueText->SetText(isLocked ? "" : Numbered("x", booster->ValueDefault));
    whenLocked->SetActive(isLocked);
    whenOpen->SetActive(!isLocked);
    // The stock is given on enabling, not on a press of "Claim", so OnClickUnlock then has only to
    // close the dialog.
    if (!isLocked) Cn->UpdateBooster(booster->Id, booster->ValueDefault);
}

void DialogUnlockBooster::OnClickUnlock() {
    if (isLocked) return Toast::ShowText(Numbered("Unlock at level ", _myBooster.LevelUnlock));
    ExitDialogOf(*this);
}
