/*
 * Owns the running tweens, advances them once per Frame in the order they were added, and then
 * removes those that are over.
 */
#include "engine/tween/tweens.h"

#include "engine/engine.h"

Tween& Tweens::Add(SceneObject& target, Seconds duration) {
    // Each tween has its own allocation, so the returned reference survives growth of the vector,
    // until Frame removes the tween.
    return *running.emplace_back(std::make_unique<Tween>(target, duration));
}

void Tweens::Stop(const SceneObject& target) {
    for (const auto& tween : running) {
        // Only marked, because a tween's callback may call this while Frame walks the list.
        if (tween->target == &target) tween->stopped = true;
    }
}

void Tweens::Frame() {
    // The count is taken beforehand: tweens that callbacks add wait for the next frame.
    for (std::size_t index = 0, count = running.size(); index < count; ++index) {
        if (Tween& tween = *running[index]; !tween.IsOver()) tween.Advance();
    }
    std::erase_if(running, [](const auto& tween) { return tween->IsOver(); });
}

Tween& Animate(SceneObject& target, Seconds duration) {
    return Engine::Current().tweens->Add(target, duration);
}

void StopTweens(const SceneObject& target) { Engine::Current().tweens->Stop(target); }
