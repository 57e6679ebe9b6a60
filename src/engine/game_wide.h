#pragma once

#include <functional>
#include <memory>

void OnEveryLaunch(std::function<void()> reset);
void ResetGameWideState();

// State that the whole game shares, and that starts afresh at each launch, also within one process:
//     static inline bool& isHit = GameWide(false);
template <class T>
T& GameWide(T initial) {
    auto value = std::make_shared<T>(initial);
    OnEveryLaunch([value, initial] { *value = initial; });
    return *value;
}

//     static auto& opened = GameWide<std::vector<Ref<PopUp>>>();
template <class T>
T& GameWide() {
    auto value = std::make_shared<T>();
    OnEveryLaunch([value] {
        std::destroy_at(value.get());
        std::construct_at(value.get());
    });
    return *value;
}
