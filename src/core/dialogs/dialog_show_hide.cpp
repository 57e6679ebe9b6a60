/*
 * Opens and closes an older pop-up by scaling its panel over a backdrop, and tells the world map
 * when it may be dragged. The number of open pop-ups is one stored setting shared by these
 * dialogs, so only the close that brings it to zero frees the map. Each ShowDialog therefore needs
 * one ExitDialog.
 */
#include "core/dialogs/dialog_show_hide.h"

#include "core/events/delegate_manager.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"

namespace {

constexpr auto openCountKey = "NumberTimeShow";
constexpr auto shadownTemplate = "BG/Shadow";
constexpr auto hideDelay = 0.2s;
constexpr auto openTime = 0.5s;

int CountOpen(int change) {
    Settings::SetInt(openCountKey, Settings::GetInt(openCountKey) + change);
    return Settings::GetInt(openCountKey);
}

}  // namespace

void DialogShowHide::Describe(Schema<DialogShowHide>& schema) {
    schema.Handler("ShowDialog", &DialogShowHide::ShowDialog)
        .Handler("ExitDialog", &DialogShowHide::ExitDialog);
}

void DialogShowHide::OnCreate() {
    Settings::SetInt(openCountKey, 0);
    Instance = this;
    Object().SetLocalPosition({});
    panel = Object().Children().at(0);
    panel->SetScale(0);
    shadown = Spawn(shadownTemplate, Object());
    shadown->SetActive(false);
    // The backdrop was spawned after the panel, which has to be raised above it again.
    panel->BringToFront();
}

void DialogShowHide::OnStart() { After(hideDelay, &DialogShowHide::SwitchOff); }

void DialogShowHide::SwitchOff() {
    if (Object().tag != "Pause") Object().SetActive(false);
}

void DialogShowHide::ShowDialog() {
    CountOpen(+1);
    shadown->SetActive(true);
    DelegateManager::HandleLevelMap(MapDrag::Locked);
    Object().SetActive(true);
    Animate(*panel, openTime).ScaleTo(1).Eased(Ease::Spring);
}

void DialogShowHide::ExitDialog() {
    shadown->SetActive(false);
    if (CountOpen(-1) == 0) DelegateManager::HandleLevelMap(MapDrag::Free);
    SwitchOff();
    // A spring still running would scale the panel up again after it is set to zero.
    StopTweens(*panel);
    panel->SetScale(0);
}
