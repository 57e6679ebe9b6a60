/*
 * Keeps one offset along the list, which a drag changes directly and which otherwise coasts on its
 * speed or glides to a goal. Input handlers only set offset, speed and goal; the late frame
 * advances them and then moves the content.
 */
#include "engine/ui/scroll_list.h"

#include "engine/scene/schema.h"

namespace {

// The shares are of one frame.
constexpr float speedKept = 0.94f;
constexpr float speedSmoothing = 0.4f;
constexpr float glideShare = 0.2f;
constexpr float restDistance = 0.1f;
constexpr float pullPastEnd = 0.35f;
constexpr float wheelStep = 140;
constexpr float flickFrames = 25;

}  // namespace

void ScrollList::Describe(Schema<ScrollList>& schema) {
    schema.Extends<Control>()
        .Required("content", &ScrollList::content)
        .Field("horizontal", &ScrollList::horizontal)
        .Field("pageLength", &ScrollList::pageLength)
        .Field("give", &ScrollList::give)
        .Shown("offset", &ScrollList::offset)
        .Shown("page", &ScrollList::Page)
        .Handler("ShowPage", &ScrollList::ShowPage)
        .Handler("TurnPage", &ScrollList::TurnPage);
}

float ScrollList::Range() const {
    // Content smaller than the window would give a negative range, so it is held at 0 and does not
    // scroll.
    const Vec2 excess = content->LocalRect().Size() * content->Scale() - Object().LocalRect().Size();
    return std::max(horizontal ? excess.x : excess.y, 0.f);
}

void ScrollList::JumpTo(float to) {
    offset = WithinRange(to);
    speed = 0;
    goal.reset();
    Place();
}

void ScrollList::GlideTo(float to) {
    goal = WithinRange(to);
    speed = 0;
}

float ScrollList::OffsetOf(const SceneObject& item) const {
    return offset + Along(ToLocal(item.Position()) - Object().LocalRect().Centre());
}

int ScrollList::Page() const {
    // Counting from the goal lets quick page turns add up, even before the first glide has ended.
    return pageLength > 0 ? int(std::lround(WithinRange(goal.value_or(offset)) / pageLength)) : 0;
}

void ScrollList::OnPress(const Pointer&) {
    speed = 0;
    goal.reset();
}

void ScrollList::OnDrag(const Pointer& pointer) {
    const float pull = Along(ToLocal(pointer.position - pointer.moved) - ToLocal(pointer.position));
    // The part of the pull that stays within the range counts in full, the rest only by a share.
    // With a range of 100, an offset of 90 and a pull of 30, that is 10 + 20 * 0.35, so the offset
    // becomes 107.
    const float inside = WithinRange(offset + pull) - WithinRange(offset);
    offset = std::clamp(offset + inside + (pull - inside) * pullPastEnd, -give, Range() + give);
    dragged += pull;
}

void ScrollList::OnRelease(const Pointer&) {
    if (pageLength <= 0) return;
    // Half a page at most, so a flick reaches no further than the next page. With pages of 200, an
    // offset of 60 and a speed of 10, 250 is cut to 100, and 160 / 200 rounds to page 1.
    const float flick = std::clamp(speed * flickFrames, -pageLength / 2, pageLength / 2);
    ShowPage(int(std::lround((offset + flick) / pageLength)));
}

void ScrollList::OnWheel(float notches) {
    if (pageLength > 0) return TurnPage(notches > 0 ? -1 : 1);
    GlideTo(goal.value_or(offset) - notches * wheelStep);
}

void ScrollList::OnLateFrame() {
    if (IsHeld()) {
        // A finger that rests adds nothing to dragged, so the speed dies down and a late release
        // does not throw the list.
        speed = std::lerp(speed, dragged, speedSmoothing);
    } else {
        Coast();
    }
    dragged = 0;
    Place();
}

void ScrollList::Coast() {
    offset = std::clamp(offset + speed, -give, Range() + give);
    const bool isInside = offset == WithinRange(offset);
    speed = isInside && std::abs(speed) > restDistance ? speed * speedKept : 0;

    // Without a goal this is the nearest place within the range: it pulls an overstretched list
    // back and leaves any other where it is.
    const float rest = WithinRange(goal.value_or(offset));
    offset = std::lerp(offset, rest, glideShare);
    if (std::abs(rest - offset) > restDistance) return;
    offset = rest;
    goal.reset();
}

void ScrollList::Place() {
    const Vec2 start = horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1);
    content->SetAnchor(start);
    content->SetPivot(start);
    content->SetLocalPosition(horizontal ? Vec2(-offset, 0) : Vec2(0, offset));
}
