/*
 * Fades its object in or out on each TimeSplashEvent, in unscaled time so that slow motion does
 * not stretch the fade.
 */
#include "level/hud/time_splash.h"

#include "engine/tween/tween.h"
#include "kit/level/level_event.h"

namespace {
constexpr auto fadeTime = 0.3s;
}

void TimeSplash::OnCreate() {
    Listen<TimeSplashEvent>(
        [this](const TimeSplashEvent& event) { Animate(fadeTime).FadeTo(event.shown ? 1 : 0).Unscaled(); });
}
