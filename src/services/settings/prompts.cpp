/*
 * Fills the maintenance and update dialogs from the texts that LoadJSON stored, and answers their
 * buttons. Both Fill routines start with the scene but wait for isDone, because until then the
 * save may hold only what an earlier document left. If no good document arrives, their labels stay
 * as they were.
 */
#include "services/settings/prompts.h"

#include "core/data/keys.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "services/settings/load_json.h"
#include "services/settings/remote_settings.h"

namespace {

Pause SettingsLoaded() {
    return WaitUntil([] { return LoadJSON::isDone; });
}

bool IsUpdateForced() { return RemoteSettings::IsOn(UtilsLocal::ForceUpdate); }

void GoToStore(const Component& prompt) {
    RemoteSettings::OpenStorePage();
    // A forced update keeps its dialog open, so a player who comes back from the store still faces
    // it.
    if (!IsUpdateForced()) ExitDialogOf(prompt);
}

}  // namespace

void DialogMaintain::Describe(Schema<DialogMaintain>& schema) {
    schema.Required("content1", &DialogMaintain::content1)
        .Handler("ButtonViewDetails", &DialogMaintain::ButtonViewDetails)
        .Needs<DialogManager>();
}

Routine DialogMaintain::Fill() {
    co_await SettingsLoaded();
    // Without maintenance the label keeps the text it has.
    if (RemoteSettings::IsOn(UtilsLocal::Maintaining)) {
        content1->SetText(Settings::GetText(UtilsLocal::ContentMaintaining));
    }
}

void DialogMaintain::ButtonViewDetails() { RemoteSettings::OpenSocialPage(); }

void DialogUpdate::Describe(Schema<DialogUpdate>& schema) {
    schema.Required("versionText", &DialogUpdate::versionText)
        .Required("content1", &DialogUpdate::content1)
        .Required("buttonNo", &DialogUpdate::buttonNo)
        .Handler("ButtonUpdate", &DialogUpdate::ButtonUpdate)
        .Handler("ButtonNo", &DialogUpdate::ButtonNo)
        .Needs<DialogManager>();
}

Routine DialogUpdate::Fill() {
    co_await SettingsLoaded();
    // ButtonNo is what records a refusal, so hiding it leaves a forced update no way to be
    // declined.
    buttonNo->SetActive(!IsUpdateForced());
    versionText->SetText("Version " + Settings::GetText(UtilsLocal::VersionName) + ":");
    content1->SetText(Settings::GetText(UtilsLocal::ContentUpdate));
}

void DialogUpdate::ButtonUpdate() { GoToStore(*this); }

void DialogUpdateArena::Describe(Schema<DialogUpdateArena>& schema) {
    schema.Handler("ButtonUpdate", &DialogUpdateArena::ButtonUpdate).Needs<DialogManager>();
}

bool DialogUpdateArena::IsNeeded() {
    // The fallback of 1 equals this build's arena version, so a missing or unreadable number asks
    // for nothing: 1 < 1 is false, while a stored 2 opens the dialog.
    return verisonArenaLocal < RemoteSettings::Number(UtilsLocal::ArenaModeServer, 1);
}

void DialogUpdateArena::ButtonUpdate() { GoToStore(*this); }
