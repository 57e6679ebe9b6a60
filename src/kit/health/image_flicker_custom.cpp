/*
 * Blinks a rig or a sprite between two colours through one shared coroutine, until the time is up
 * or the target is gone.
 */
#include "kit/health/image_flicker_custom.h"

#include "engine/anim/rig.h"
#include "engine/render/sprite_renderer.h"

namespace {

template <class Tinted>
Routine Alternate(Ref<Tinted> target, Color initial, Color flicker, Seconds speed, Seconds duration) {
    if (initial == flicker) co_return;
    // The time is checked between whole blinks, so the last one is finished: at a speed of 0.05, a
    // duration of 0.12 takes about 0.2. The target is tested again after each wait, as it may have
    // gone meanwhile.
    for (const double end = Time::Now() + duration.count(); target && Time::Now() < end;) {
        target->color = flicker;
        co_await Wait(speed);
        if (target) target->color = initial;
        co_await Wait(speed);
    }
}

}  // namespace

Routine ImageFlickerCustom::Flicker(Ref<SpriteRenderer> renderer, Color initial, Color flicker, Seconds speed,
                                    Seconds duration) {
    return Alternate(renderer, initial, flicker, speed, duration);
}

Routine ImageFlickerCustom::FlickerSkeleton(Ref<Rig> skeleton, Color initial, Color flicker, Seconds speed,
                                            Seconds duration) {
    return Alternate(skeleton, initial, flicker, speed, duration);
}
