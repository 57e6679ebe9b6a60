/*
 * Keeps the stored control mode, the two toggles and the matching backgrounds in step. Loading and
 * both toggle handlers end in Switch, which saves the mode and then shows it.
 */
#include "level/hud/control_managers.h"

#include "core/data/keys.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/toggle.h"

void ControlManagers::Describe(Schema<ControlManagers>& schema) {
    schema.Field("arrowBG", &ControlManagers::arrowBG)
        .Field("joystickBG", &ControlManagers::joystickBG)
        .Required("toggleArrow", &ControlManagers::toggleArrow)
        .Required("toggleJoystick", &ControlManagers::toggleJoystick)
        .Handler("SwitchArrow", &ControlManagers::SwitchArrow)
        .Handler("SwitchJoystick", &ControlManagers::SwitchJoystick);
}

void ControlManagers::LoadMode() {
    const ControlMode stored{Settings::GetInt(UtilsLocal::ControlMode)};
    // A player who has not chosen gets arrows, and Switch stores that, so the next load finds a
    // real choice.
    Switch(stored == ControlMode::Unchosen ? ControlMode::Arrows : stored);
}

void ControlManagers::Switch(ControlMode mode) {
    Settings::SetInt(UtilsLocal::ControlMode, int(mode));
    const bool arrows = mode == ControlMode::Arrows;
    toggleArrow->Show(arrows);
    toggleJoystick->Show(!arrows);
    // The backgrounds are optional and may be null, unlike the toggles, which the schema requires.
    if (arrowBG) arrowBG->SetActive(arrows);
    if (joystickBG) joystickBG->SetActive(!arrows);
}
