#pragma once

#include "engine/tween/tween.h"

// Lets the object bounce to one scale and ease back to another, each in that time.
inline void Pulse(SceneObject& object, Seconds time, Vec2 peak, Vec2 rest) {
    Animate(object, time).ScaleTo(peak).Eased(Ease::InOutBounce).Then([&object, time, rest] {
        Animate(object, time).ScaleTo(rest);
    });
}

inline void Pulse(SceneObject& object, Seconds time, float peak, float rest = 1) {
    Pulse(object, time, Vec2(peak), Vec2(rest));
}
