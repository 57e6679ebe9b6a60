/*
 * Starts routines, delayed calls and tweens for a component. Routines and delayed calls go to the
 * engine with the address of a stop counter, a separate one for each kind, so that one kind can be
 * stopped without the other.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"
#include "engine/scene/routines.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"

namespace {

Task Start(Routine routine, const Component& owner, const int& stops) {
    return Engine::Current().routines->Start(std::move(routine), {owner, &stops});
}

Routine Delayed(Seconds delay, std::function<void()> call) {
    co_await Wait(delay);
    call();
}

Routine Repeated(Seconds first, Seconds period, std::function<void()> call) {
    // Counts from the planned time, so lateness doesn't add up: with a period of 1, a call due at
    // 2 but made at 2.1 is followed by a wait of 0.9.
    for (double due = Time::Now() + first.count();; due += period.count()) {
        co_await Wait(Seconds(due - Time::Now()));
        call();
    }
}

}  // namespace

void Component::SetEnabled(bool on) {
    // Before the component is created, only the flag changes.
    if (std::exchange(enabled, on) != on && created) Engine::Current().stage->Refresh(*this);
}

Task Component::Run(Routine routine) {
    return object->IsActive() ? Start(std::move(routine), *this, routineStops) : Task();
}

Task Component::RunOnScene(Routine routine) {
    // Static, because its address is used after this call returns. It never changes, so
    // StopRoutines doesn't reach this routine.
    static constexpr int neverStopped = 0;
    return Start(std::move(routine), *this, neverStopped);
}

Task Component::After(Seconds delay, std::function<void()> call) {
    return Start(Delayed(delay, std::move(call)), *this, delayStops);
}

Task Component::Every(Seconds first, Seconds period, std::function<void()> call) {
    return Start(Repeated(first, period, std::move(call)), *this, delayStops);
}

Tween& Component::Animate(SceneObject& target, Seconds duration) {
    return ::Animate(target, duration).OwnedBy(*this);
}
