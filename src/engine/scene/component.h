#pragma once

#include <functional>

#include "engine/scene/events.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/time.h"

class Collider;
class Tween;
template <class T>
class Schema;

// One piece of an object's looks or behaviour.
class Component : public Referable {
public:
    // A class that scenes may set up declares its own: see Schema.
    static void Describe(Schema<Component>&) {}

    SceneObject& Object() const { return *object; }
    template <class T>
    T& Get() const {
        return object->Get<T>();
    }
    template <class T>
    T* Find() const {
        return object->Find<T>();
    }
    Vec2 Position() const { return object->Position(); }

    void SetEnabled(bool on);
    bool IsEnabled() const { return enabled; }
    // Enabled, on an active object.
    bool IsLive() const { return live; }

    // Once, when its object is first active, with its fields set. Objects that come together are all
    // created, then all enabled, and later all started.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before its first frame.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    // After every OnFrame, routine and tween.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}
    // Lower ones start first; equal ones in the order of the scene.
    virtual int StartOrder() const { return 0; }

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}

    // Runs the routine up to its first wait. It ends when the object is switched off or destroyed, and does
    // not begin on one that is off.
    Task Run(Routine routine);
    // For a hidden object that has to wait: the routine ends only with the component.
    Task RunOnScene(Routine routine);
    void StopRoutines() { ++routineStops; }

    // Delayed calls, of a lambda or a method. They survive switching off.
    Task After(Seconds delay, std::function<void()> call);
    Task Every(Seconds first, Seconds period, std::function<void()> call);
    template <class Self, class Result>
    Task After(Seconds delay, Result (Self::*method)()) {
        return After(delay, std::bind_front(method, static_cast<Self*>(this)));
    }
    template <class Self, class Result>
    Task Every(Seconds first, Seconds period, Result (Self::*method)()) {
        return Every(first, period, std::bind_front(method, static_cast<Self*>(this)));
    }
    void CancelDelayedCalls() { ++delayStops; }

    // A tween of its own object or another. It ends with the component, so its callbacks may use `this`.
    Tween& Animate(Seconds duration) { return Animate(*object, duration); }
    Tween& Animate(SceneObject& target, Seconds duration);

    // Call once, in OnCreate. The event is heard whenever the component is live.
    template <class Event>
    void Listen(std::function<void(const Event&)> listener) {
        ListenersOf<Event>().Connect(*this, [this, listener = std::move(listener)](const Event& event) {
            if (live) listener(event);
        });
    }
    template <class Self, class Event>
    void Listen(void (Self::*method)(const Event&)) {
        Listen<Event>(std::bind_front(method, static_cast<Self*>(this)));
    }

    // Wraps a callback for a service: once the component is gone, it does nothing.
    auto Guard(auto callback) {
        return [self = Ref<Component>(this), callback](auto&&... args) mutable {
            if (self) callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    friend class Stage;

    SceneObject* object = nullptr;
    bool enabled = true, created = false, live = false, started = false;
    int routineStops = 0, delayStops = 0;
    long serial = 0;
};
