#pragma once

#include "engine/ui/control.h"

class Label;

// One line that the player types. A tap gives it the focus; Return, Escape or a tap elsewhere takes it away.
// While it has the focus nothing else sees the keys.
class TextField : public Control {
public:
    Action onChange;     // gets the text
    Action onSubmit;     // at Return
    int maxLength = 24;  // in letters
    bool focusWhenShown = false;

    static void Describe(Schema<TextField>& schema);

    // The one that has the focus, if any.
    static TextField* Focused();
    static void DropFocus();
    void Focus();

    const std::string& Text() const { return text; }
    // Cuts it to length, and reports a change.
    void SetText(std::string_view to);
    // Letters, with '\b' to erase one and '\n' to finish.
    void Type(std::string_view typed);

    void OnEnable() override;
    void OnLateFrame() override;
    void OnPress(const Pointer&) override { Focus(); }
    std::vector<Action::Call> BoundCalls() const override { return onChange.Calls(); }

private:
    std::string text;
    Ref<Label> label;
    Ref<SceneObject> placeholder;
    Ref<SceneObject> caret;  // a child of the label
};
