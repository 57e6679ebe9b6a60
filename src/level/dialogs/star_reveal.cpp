/*
 * Pops objects in with a bounce, singly or in sequence.
 */
#include "level/dialogs/star_reveal.h"

#include "engine/tween/tween.h"

namespace {
constexpr auto popTime = 0.3s;
}

void PopIn(SceneObject& object) {
    object.SetActive(true);
    Animate(object, popTime).ScaleTo(1).Eased(Ease::OutBounce);
}

// The list is taken by value, so the routine keeps its own copy across the waits.
Routine RevealStars(std::vector<Ref<SceneObject>> stars, int count, Sound sound) {
    for (int index = 0; index < count && index < std::ssize(stars); ++index) {
        Audio::Play(sound);
        PopIn(*stars[index]);
        co_await Wait(popTime);
    }
}
