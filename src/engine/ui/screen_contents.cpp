/*
 * Works out what lies on top at a place, from a pile sorted back to front. A touch goes to the
 * frontmost control under it, and a control counts as reachable when one of a few sample points on
 * it leads back to its own object. The pile is built afresh for each question, so an answer holds
 * only until the scene changes.
 */
#include "engine/ui/screen_contents.h"

#include <ranges>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/stacking.h"
#include "engine/scene/find.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace {

using Pile = std::vector<Stacked>;

// A disabled control is still seen, so it still stands in the way.
Pile ControlsBackToFront() {
    Pile pile = BackToFront(IsA<Control>, Among::DisabledToo);
    std::erase_if(pile, [](const Stacked& each) {
        // A determinant of 0 means a control squashed to no area, whose transform has no inverse
        // to bring a point into its own space.
        return !each.inCanvas || each.component->Object().WorldTransform().Determinant() == 0;
    });
    return pile;
}

SceneObject* TopmostAt(const Pile& pile, Vec2 position) {
    const Vec2 pixel = Screen::ToPixel(position);
    for (const Stacked& each : std::views::reverse(pile)) {
        const auto& control = static_cast<const Control&>(*each.component);
        // The clip is tested in pixels and the rectangle in the control's own space, so turned and
        // scaled controls are hit correctly.
        if (each.clip.Contains(pixel) && control.Object().LocalRect().Contains(control.ToLocal(position)))
            return &control.Object();
    }
    return nullptr;
}

std::optional<Vec2> ReachIn(const Pile& pile, const Control& control) {
    constexpr Vec2 spots[]{{0.5f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.15f}, {0.15f, 0.5f}, {0.85f, 0.5f}};
    const SceneObject& object = control.Object();
    for (const Vec2 spot : spots) {
        const Vec2 point = object.WorldTransform().Apply(object.LocalRect().At(spot));
        // Objects are compared, not controls, so two controls on one object do not cover each
        // other.
        if (TopmostAt(pile, point) == &object) return point;
    }
    return std::nullopt;
}

}  // namespace

SceneObject* ScreenContents::TouchedAt(Vec2 position) { return TopmostAt(ControlsBackToFront(), position); }

std::optional<Vec2> ScreenContents::Reach(const Control& control) {
    return ReachIn(ControlsBackToFront(), control);
}

std::vector<ScreenContents::Reachable> ScreenContents::Controls() {
    // Shields stay in this pile, since they cover what is behind them, and are left out only of
    // the result.
    const Pile pile = ControlsBackToFront();
    std::vector<Reachable> controls;
    for (const Stacked& each : pile) {
        auto* control = static_cast<Control*>(each.component);
        if (IsA<TouchShield>(*control)) continue;
        if (const auto point = ReachIn(pile, *control)) controls.push_back({control, *point});
    }
    return controls;
}

std::vector<std::string> ScreenContents::Texts() {
    std::vector<std::string> texts;
    for (const Stacked& each : BackToFront(IsA<Label>)) {
        auto& label = static_cast<Label&>(*each.component);
        // Either way leads to pixels, the space in which the clip is tested below.
        const Transform space = each.inCanvas ? Screen::LayoutToPixels() : Camera::WorldToPixels();
        const Transform place = space * label.Object().WorldTransform();
        const bool isSeen = each.opacity * label.color.a > 0 && place.Determinant() != 0 &&
                            each.clip.Overlaps(place.Bounds(label.Lines().Extent()));
        if (isSeen && !label.text.empty()) texts.push_back(label.text);
    }
    return texts;
}
