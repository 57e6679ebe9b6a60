#include "engine/game_wide.h"

#include <deque>

namespace {

std::deque<std::function<void()>>& Resets() {
    static std::deque<std::function<void()>> resets;
    return resets;
}

}  // namespace

void OnEveryLaunch(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetGameWideState() {
    // By index, since a reset may be the first to ask for some other state.
    for (std::size_t index = 0; index < Resets().size(); ++index) Resets()[index]();
}
