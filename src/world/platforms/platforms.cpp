/*
 * Three behaviours for platforms. One fades its sprite in and out with two routines, one turns a
 * target height into a two-point path that its base class follows, and one puts its object back at
 * the saved place each frame while a revival flag is set.
 */
#include "world/platforms/platforms.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "level/dialogs/dialog_revive_player.h"

namespace {
constexpr auto phaseTime = 1s;
constexpr auto flickerTime = 0.1s;
constexpr int flickers = 6;
constexpr float faint = 120.f / 255;
}  // namespace

void PlatformBlink::Describe(Schema<PlatformBlink>& schema) { schema.Needs<SpriteRenderer>(); }

Routine PlatformBlink::HanldeBox() {
    co_await Wait(phaseTime);
    for (;;) {
        SetAlpha(1);
        co_await Wait(phaseTime);
        // Blink runs beside this routine and waits before its first change, so the platform is
        // fully invisible for the first 0.1s.
        Run(Blink());
        SetAlpha(0);
        co_await Wait(phaseTime);
    }
}

Routine PlatformBlink::Blink() {
    for (int flicker = 0; flicker < flickers; ++flicker) {
        co_await Wait(flickerTime);
        SetAlpha(1);
        co_await Wait(flickerTime);
        SetAlpha(faint);
    }
}

void PlatformBlink::SetAlpha(float alpha) { Get<SpriteRenderer>().color = Color{}.WithAlpha(alpha); }

void PlatformTween::Describe(Schema<PlatformTween>& schema) {
    schema.Field("posMove", &PlatformTween::posMove)
        .Field("timeMove", &PlatformTween::timeMove)
        .Field("eased", &PlatformTween::eased)
        .Field("phase", &PlatformTween::phase);
}

void PlatformTween::OnStart() {
    // posMove is a height to reach, not a distance. From y 3 with posMove 7 the rise is 4, and a
    // timeMove of 2s gives speed 2. A negative rise makes a lift that goes down first.
    const float rise = posMove - Position().y;
    points = {{0, 0}, {0, rise}};
    speed = std::abs(rise) / timeMove.count();
    // Comes last, so that the base class starts with the path and speed set above.
    PathMovement::OnStart();
}

void MovingPlatformResetPosition::OnFrame() {
    if (!DialogRevivePlayer::isRetrive) return;
    Object().SetPosition(savePosition);
    // The path is restarted too, so that it begins again from the restored place.
    if (auto* platform = Find<MovingPlatform>()) platform->Restart();
}
