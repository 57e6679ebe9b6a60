#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <vector>

#include "engine/scene/ref.h"

// A list of listeners, each kept for as long as its owner lives. They may connect and disconnect during a
// raise: who joins hears the next one, and who leaves hears no more.
template <class... Args>
class Signal {
public:
    void Connect(const Referable& owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners, [](const auto& other) { return !other->owner; });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(listener)}));
    }

    template <class Owner, class Base, class Result, class... Parameters>
    void Connect(Owner& owner, Result (Base::*method)(Parameters...)) {
        Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    // The owner's latest listener. One that connected twice hears on once.
    void Disconnect(const Referable& owner) {
        const auto latest = std::ranges::find_if(
            listeners | std::views::reverse, [&](const auto& listener) { return listener->owner == &owner; });
        if (latest != listeners.rend()) (*latest)->owner = nullptr;
    }

    void Raise(Args... args) const {
        for (const auto present = listeners; const auto& listener : present) {
            if (listener->owner) listener->call(args...);
        }
    }

private:
    struct Listener {
        Ref<const Referable> owner;
        std::function<void(Args...)> call;
    };

    std::vector<std::shared_ptr<Listener>> listeners;
};
