/*
 * Shows a notice by activating its panel, setting the text, moving it clear of the counters and
 * fading it in and out. Each placement starts from the position kept in OnCreate, so shifts do not
 * add up. In a scene without a toast the text goes to the log instead.
 */
#include "core/dialogs/toast.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/find.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace {

constexpr auto fadeTime = 0.5s;
constexpr auto readingTime = 2s;
constexpr float gap = 12;
// Half the screen: below that it would cover the middle, where the dialogs are.
constexpr int mostSteps = 5;

Rect Bounds(const SceneObject& object) { return object.WorldTransform().Bounds(object.LocalRect()); }

}  // namespace

void Toast::OnCreate() { restPosition = Object().LocalPosition(); }

void Toast::OnStart() {
    Object().SetActive(false);
    Object().opacity = 0;
}

void Toast::ShowText(std::string_view text) {
    Toast* toast = Existing();
    if (!toast) return Log::Info("{}", text);
    toast->Object().SetActive(true);
    toast->Object().Children().at(0)->Get<Label>().SetText(std::string(text));
    toast->KeepClear();
    toast->FadeInAndOut();
}

void Toast::KeepClear() {
    const auto kept = FindAll<KeptClear>();
    const auto coversSome = [&] {
        const Rect notice = Bounds(Object());
        return std::ranges::any_of(kept, [&](const KeptClear* counter) {
            return counter->Object().IsActive() && Bounds(counter->Object()).Overlaps(notice);
        });
    };
    // For a panel 48 high the step is 60, so the tries lie 0, 60, 120 and so on up to 300 below
    // the rest position. After the fifth step it stays there, even if it still covers a counter.
    const float step = Object().Size().y + gap;
    Object().SetLocalPosition(restPosition);
    for (int lowered = 1; lowered <= mostSteps && coversSome(); ++lowered)
        Object().SetLocalPosition(restPosition - Vec2{0, step * float(lowered)});
}

void Toast::FadeInAndOut() {
    // Half a second in, two seconds of reading and half a second out: the panel is switched off
    // after three seconds.
    Animate(fadeTime).FadeTo(1).Then([this] {
        Animate(fadeTime).FadeTo(0).Delayed(readingTime).Then([this] { Object().SetActive(false); });
    });
}
