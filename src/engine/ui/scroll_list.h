#pragma once

#include <optional>

#include "engine/ui/control.h"

// A window on content that is larger than itself, moved by dragging or by the mouse wheel. The content starts
// at the window's top or left edge; give it a size, or a Layout that fits. A Clip hides what lies outside.
class ScrollList : public Control {
public:
    bool horizontal = false;
    float pageLength = 0;  // when set, it comes to rest on whole pages
    float give = 80;       // how far it can be pulled past its ends

    static void Describe(Schema<ScrollList>& schema);

    SceneObject& Content() const { return *content; }
    // How far it is scrolled from its start, and how far it can be.
    float Offset() const { return offset; }
    float Range() const;
    void JumpTo(float to);
    void GlideTo(float to);
    // The offset that puts that object of the content in the middle.
    float OffsetOf(const SceneObject& item) const;

    // Counted from 0. While it glides, the page that it is heading for.
    int Page() const;
    void ShowPage(int page) { GlideTo(page * pageLength); }
    void TurnPage(int by) { ShowPage(Page() + by); }

    void OnEnable() override { Place(); }
    void OnLateFrame() override;
    void OnPress(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer&) override;
    bool Scrolls() const override { return true; }
    void OnWheel(float notches) override;

private:
    // The share of a vector that lies along the list, counted towards its end.
    float Along(Vec2 vector) const { return horizontal ? vector.x : -vector.y; }
    float WithinRange(float any) const { return std::clamp(any, 0.f, Range()); }
    void Coast();
    void Place();

    Ref<SceneObject> content;
    float offset = 0;
    float speed = 0;    // a frame
    float dragged = 0;  // in this frame
    std::optional<float> goal;
};
