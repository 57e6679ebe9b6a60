#pragma once

#include "engine/game_wide.h"
#include "engine/scene/signal.h"

// The event bus. Any type is an event; components hear it through Component::Listen.
template <class Event>
Signal<const Event&>& ListenersOf() {
    static auto& listeners = GameWide<Signal<const Event&>>();
    return listeners;
}

template <class Event>
void Raise(const Event& event) {
    ListenersOf<Event>().Raise(event);
}

// A scene's objects have been created and enabled, and are about to start.
struct SceneLoaded {};

struct FocusChanged {
    bool hasFocus;
};

struct GameQuitting {};
