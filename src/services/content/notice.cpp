#include "services/content/notice.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

std::string Percentage(float share) { return fmt::format("{}%", std::lrint(share * 100)); }

void FadeInIfItLasts(Component& notice) {
    constexpr auto unseenTime = 0.15s;
    constexpr auto fadeTime = 0.2s;
    notice.Object().opacity = 0;
    notice.Animate(fadeTime).FadeTo(1).Delayed(unseenTime);
}
