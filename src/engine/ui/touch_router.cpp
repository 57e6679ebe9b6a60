/*
 * Turns fingers and keys into holds, each with the controls of one object, and passes presses,
 * drags and releases on to them. Every grab and release goes through Grab and Release, which count
 * the holders of a control, so that several fingers or keys on it make one press and one release.
 * Typing is routed before keys, because a focused text field swallows them.
 */
#include "engine/ui/touch_router.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/screen_contents.h"
#include "engine/ui/text_field.h"

namespace {

// In pixels of the layout.
constexpr float dragThreshold = 14;
constexpr float releaseSlack = 24;

bool IsNear(const Control& control, Vec2 position) {
    // A finger may slip this far off the control and still tap it.
    return control.Object().LocalRect().Grown(Vec2(releaseSlack)).Contains(control.ToLocal(position));
}

Control* ScrollerAround(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        Control* control = object->Find<Control>();
        if (control && control->Scrolls() && control->IsUsable()) return control;
    }
    return nullptr;
}

void RouteTyping() {
    TextField* field = TextField::Focused();
    if (!field) return;
    if (Input::BackPressed()) TextField::DropFocus();
    // The field still gets what was typed in the frame in which it loses the focus.
    field->Type(Input::Typed());
    Input::SwallowKeys();
}

}  // namespace

void TouchRouter::Frame() {
    const auto isLost = [](const Ref<Control>& control) { return !control || !control->IsUsable(); };
    for (Hold& hold : holds) {
        // The emptied hold of a finger stays until the finger lifts, so that its later moves are
        // still recognised.
        if (std::ranges::any_of(hold.controls, isLost)) Release(hold, false);
    }
    for (const Touch& touch : Input::Touches()) Route(touch);
    RouteTyping();
    RouteKeys();
    RouteWheel();
}

void TouchRouter::Route(const Touch& touch) {
    const Vec2 position = Screen::ToLayout(touch.pixel);
    lastPosition = position;
    if (const auto hold = std::ranges::find(holds, touch.finger, &Hold::finger); hold != holds.end()) {
        // A second Down from a finger already held ends the old hold without a tap and goes on
        // below to start a new one.
        if (touch.phase != Touch::Phase::Down) Move(*hold, position);
        if (touch.phase == Touch::Phase::Move) return;
        Release(*hold, touch.phase == Touch::Phase::Up);
        holds.erase(hold);
    }
    if (touch.phase != Touch::Phase::Down) return;

    // Before the grab, so that a press on a text field can take the focus back.
    TextField::DropFocus();
    Hold& hold = holds.emplace_back(Hold{.finger = touch.finger, .pointer = {position, position}});
    const SceneObject* target = ScreenContents::TouchedAt(position);
    Grab(hold, target);
    if (!hold.controls.empty()) return;
    // A list still scrolls from one of its buttons that cannot be used.
    if (const Control* scroller = ScrollerAround(target)) Grab(hold, &scroller->Object());
}

void TouchRouter::RouteKeys() {
    const auto isUp = [](const Hold& hold) { return !hold.key.empty() && !Input::KeyHeld(hold.key); };
    for (Hold& hold : holds) {
        if (isUp(hold)) Release(hold, true);
    }
    std::erase_if(holds, isUp);
    if (!Input::AnyKeyHeld()) return;

    for (Control* control : FindAll<Control>()) {
        for (const std::string& key : control->keys) {
            // A sliding control also takes a key that was already down, for instance once it
            // becomes usable; others need a fresh press.
            if (!(control->slides ? Input::KeyHeld(key) : Input::KeyPressed(key))) continue;
            const auto isTaken = [&](const Hold& hold) { return hold.key == key && !hold.controls.empty(); };
            if (std::ranges::any_of(holds, isTaken) || !control->IsUsable()) continue;
            const Vec2 centre = control->Centre();
            // A key works only on a control that a finger could touch at its centre, so one behind
            // a dialog does not react.
            if (ScreenContents::TouchedAt(centre) != &control->Object()) continue;
            const Pointer pointer{.position = centre, .start = centre, .isKey = true};
            Grab(holds.emplace_back(Hold{.key = key, .pointer = pointer}), &control->Object());
        }
    }
}

void TouchRouter::RouteWheel() const {
    if (Input::Wheel() == 0) return;
    const SceneObject* under = ScreenContents::TouchedAt(lastPosition);
    if (Control* scroller = ScrollerAround(under)) scroller->OnWheel(Input::Wheel());
}

void TouchRouter::Move(Hold& hold, Vec2 to) {
    Pointer& pointer = hold.pointer;
    // Without movement there is no drag, and pointer.moved keeps its old value.
    if (to == pointer.position) return;
    pointer.moved = to - std::exchange(pointer.position, to);
    const Control* held = hold.controls.empty() ? nullptr : hold.controls.front().Get();

    // While sliding, a finger that leaves its control passes to the next one that slides. Over
    // anything else it keeps the one it has.
    if (hold.slides && !(held && held->Object().LocalRect().Contains(held->ToLocal(to)))) {
        const SceneObject* next = ScreenContents::TouchedAt(to);
        if (next && next->Get<Control>().slides) {
            Release(hold, false);
            return Grab(hold, next);
        }
    }
    // Measured from the start of the press, so small trembling does not add up. Past the threshold
    // the list takes over, and the release without lifting keeps the button from counting a tap.
    if (held && !held->Scrolls() && glm::distance(to, pointer.start) > dragThreshold) {
        if (const Control* scroller = ScrollerAround(&held->Object())) {
            Release(hold, false);
            Grab(hold, &scroller->Object());
        }
    }
    // These may be new controls by now: a list that has just taken over gets this same movement.
    for (const Ref<Control>& control : hold.controls) {
        if (control) control->OnDrag(pointer);
    }
}

void TouchRouter::Grab(Hold& hold, const SceneObject* object) {
    if (!object) return;
    for (const auto& component : object->Components()) {
        auto* control = dynamic_cast<Control*>(component.get());
        if (control && control->IsUsable()) hold.controls.emplace_back(control);
    }
    for (const Ref<Control>& control : hold.controls) {
        hold.slides |= control->slides;
        // Only the first holder presses; a second finger on the same control merely joins.
        if (++control->holders == 1) control->OnPress(hold.pointer);
    }
}

void TouchRouter::Release(Hold& hold, bool lifted) {
    Pointer& pointer = hold.pointer;
    // The hold is emptied first, so releasing it again does nothing and no holder is counted off
    // twice.
    for (const Ref<Control>& control : std::exchange(hold.controls, {})) {
        // While another finger or key still holds the control, it stays pressed.
        if (!control || --control->holders > 0) continue;
        // A dialog that another finger has opened meanwhile covers the control, and calls the tap off.
        pointer.isTap = lifted && control->IsUsable() &&
                        (pointer.isKey || IsNear(*control, pointer.position)) &&
                        ScreenContents::Reach(*control);
        control->OnRelease(pointer);
    }
}
