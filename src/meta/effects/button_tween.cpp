/*
 * Runs a button's two scale animations: an endless pulse from the start if isLoop is set, and a
 * single swell when ButtonScale is called.
 */
#include "meta/effects/button_tween.h"

#include "engine/scene/schema.h"
#include "engine/tween/tween.h"

namespace {

constexpr float pulseScale = 1.05f;
constexpr auto pulseTime = 0.5s;
constexpr float swellScale = 1.1f;

}  // namespace

void ButtonTween::Describe(Schema<ButtonTween>& schema) {
    schema.Field("isLoop", &ButtonTween::isLoop)
        .Field("tweenType", &ButtonTween::tweenType)
        .Field("timeDelay", &ButtonTween::timeDelay)
        .Handler("ButtonScale", &ButtonTween::ButtonScale);
}

void ButtonTween::OnStart() {
    if (isLoop) Animate(pulseTime).ScaleTo(pulseScale).Eased(Ease::InOut).PingPong();
}

void ButtonTween::ButtonScale() {
    // timeDelay is the length of each half, not a wait: at the default 0.3 s, the button takes 0.6
    // s to reach 1.1 and return to 1.
    Animate(timeDelay).ScaleTo(swellScale).Eased(tweenType).Then([this] { Animate(timeDelay).ScaleTo(1); });
}
