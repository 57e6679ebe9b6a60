/*
 * Adds a lasting state to a button. A click and SetOn share one path that shows the state,
 * switches off rivals and then reports, while Show changes only the looks and the state.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Extends<Button>()
        .Field("isOn", &Toggle::isOn)
        .Field("onChange", &Toggle::onChange)
        .Field("onSelect", &Toggle::onSelect)
        .Field("group", &Toggle::group)
        .Field("onSprite", &Toggle::onSprite)
        .Field("offSprite", &Toggle::offSprite)
        .Field("whenOn", &Toggle::whenOn)
        .Field("whenOff", &Toggle::whenOff)
        .Handler("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    // The state is set before anything is reported, so handlers already see it. Rivals report
    // going off before this toggle reports going on.
    Show(on);
    if (on) SwitchOffRivals();
    onChange(on);
    if (on) onSelect();
    changed.Raise(on);
}

void Toggle::Show(bool on) {
    isOn = on;
    if (const Sprite sprite = on ? onSprite : offSprite) Get<Image>().sprite = sprite;
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
}

void Toggle::Click() {
    // In a group this asks for on even when it is on already, which changes nothing, so a click
    // cannot leave the group empty.
    SetOn(!isOn || !group.empty());
    Button::Click();
}

void Toggle::SwitchOffRivals() {
    if (group.empty() || !Object().Parent()) return;
    for (Toggle* other : Object().Child("..").AllInChildren<Toggle>()) {
        if (other != this && other->group == group) other->SetOn(false);
    }
}

std::vector<Action::Call> Toggle::BoundCalls() const {
    std::vector<Action::Call> calls;
    for (const Action* action : {&onChange, &onSelect, &onClick})
        std::ranges::copy(action->Calls(), std::back_inserter(calls));
    return calls;
}
