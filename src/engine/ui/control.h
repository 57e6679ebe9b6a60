#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"

// A finger, the mouse or a key that holds a control. Its places are in the interface's world, where objects
// have their Position(); a key stays at the control's centre.
struct Pointer {
    Vec2 position{};
    Vec2 start{};
    Vec2 moved{};  // since the control last heard of it
    // At the release: it was lifted over the control, and not taken from it by a drag or by switching off.
    bool isTap = false;
    bool isKey = false;
};

// Whatever takes touches within its object's rectangle, and so keeps them from what lies behind it.
// Every OnPress is followed by one OnRelease. A second finger or key on a held control only prolongs the
// hold.
class Control : public Component {
public:
    bool interactable = true;
    std::vector<std::string> keys;  // press it whenever a touch at its centre would
    // A finger may slide onto it from another such control, and a key that is down already presses it.
    bool slides = false;

    static void Describe(Schema<Control>& schema);

    bool IsHeld() const { return holders > 0; }
    bool IsUsable() const { return IsLive() && interactable; }
    Vec2 Centre() const;
    // A place of a pointer, in the object's own coordinates.
    Vec2 ToLocal(Vec2 position) const;

    virtual void OnPress(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnRelease(const Pointer&) {}
    // A control that scrolls takes over the drags that begin on those within it, and hears the mouse wheel.
    virtual bool Scrolls() const { return false; }
    virtual void OnWheel(float /*notches*/) {}
    // What it calls, for the driver.
    virtual std::vector<Action::Call> BoundCalls() const { return {}; }

private:
    friend class TouchRouter;

    int holders = 0;
};

// Only keeps touches from what lies behind it, as the shade of a dialog does.
class TouchShield : public Control {};
