#pragma once

#include "engine/ui/button.h"

// A button that is on or off. Of the toggles that share a group's name and a parent, a click leaves one on.
class Toggle : public Button {
public:
    Action onChange;  // gets the new state
    Action onSelect;  // when it goes on
    Signal<bool> changed;
    std::string group;
    Sprite onSprite, offSprite;  // for its Image
    Ref<SceneObject> whenOn, whenOff;

    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    // As a click would: a change is reported.
    void SetOn(bool on);
    // Shows a state without reporting it.
    void Show(bool on);

    void OnCreate() override { Show(isOn); }
    void Click() override;
    std::vector<Action::Call> BoundCalls() const override;

private:
    void SwitchOffRivals();

    bool isOn = false;
};
