/*
 * Publishes the local player's match values to the room. Each function hands Update a key and a
 * small function that turns the current value into the new one, so plain values and counters share
 * the same checks.
 */
#include "arena/network/publish.h"

#include <algorithm>

#include "core/scenes/play_mode.h"
#include "online/rooms.h"
#include "online/services.h"
#include "wire/vocabulary.h"

namespace {

template <class T>
void Update(const wire::Key<T>& key, auto change) {
    if (!IsArenaMatch()) return;
    online::Rooms& rooms = online::Services::Current().rooms;
    // A key that isn't there yet is left alone, so publishing never creates one.
    if (!rooms.Me().properties.Has(key)) return;
    rooms.Publish({{key, T(change(rooms.Me().properties.Get(key)))}});
}

auto To(float value) {
    return [value](float) { return value; };
}

// The current value is ignored: -0.5 is published as 0, and 2 as 2.
auto ToUnlessBelowZero(float value) {
    return [value](float) { return std::max(value, 0.f); };
}

int OneMore(int count) { return count + 1; }

}  // namespace

void Arena::PublishLives(float lives) { Update(wire::playerLives, To(lives)); }

void Arena::PublishLivesChange(float lives) { Update(wire::playerLives, ToUnlessBelowZero(lives)); }

void Arena::PublishBossHealth(float health) { Update(wire::playerHealthBoss, ToUnlessBelowZero(health)); }

void Arena::PublishPosition(float x) { Update(wire::playerPosition, To(x)); }

void Arena::PublishArrival() { Update(wire::playerCheckWin, OneMore); }

void Arena::PublishSurrender() { Update(wire::playerCheckLose, OneMore); }
