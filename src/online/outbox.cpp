/*
 * Keeps writes in one queue that is split by sent: those before it await their echo, those from it
 * on are still to go out. Add merges and appends, NextToSend moves the split forward, Confirm
 * shortens the front, and going back to 0 sends everything again under the old numbers.
 */
#include "online/outbox.h"

#include <algorithm>

namespace online {
namespace {

using wire::Delivery;
using wire::IsPositionOnly;

constexpr double positionPeriod = 1.0 / 20;
// With so many writes waiting the line is down or frames outrun it, and repeats are no longer worth keeping.
constexpr size_t backlog = 32;

bool HasLeft(const wire::Write& write) { return write.number != 0; }

}  // namespace

void Outbox::Add(wire::Change change) {
    const bool backedUp = writes.size() - sent > backlog;
    const auto superseded = [&](const wire::Write& write) {
        if (HasLeft(write)) return false;
        if (IsPositionOnly(change)) return IsPositionOnly(write.change);
        return backedUp && write.change == change && std::holds_alternative<wire::PlayerChange>(change);
    };
    // Writes without a number all lie at or behind sent, so erasing them leaves that index right.
    std::erase_if(writes, superseded);
    writes.push_back({.change = std::move(change)});
}

std::optional<Outbox::Letter> Outbox::NextToSend(double now, bool leaving) {
    if (sent == writes.size()) return std::nullopt;
    wire::Write& write = writes[sent];
    const bool light = !leaving && !HasLeft(write) && IsPositionOnly(write.change);
    // Only a position at the end of the queue waits for its turn; with another write behind it, it
    // would hold that one up.
    const bool early = light && sent + 1 == writes.size() && now - positionSentAt < positionPeriod;
    if (early || !allowance.Spend(now)) return std::nullopt;

    if (light) positionSentAt = now;
    if (!HasLeft(write)) write.number = ++lastNumber;
    ++sent;
    return Letter{write, light ? Delivery::Light : Delivery::Sure};
}

void Outbox::Confirm(uint32_t number) {
    while (!writes.empty() && HasLeft(writes.front()) && writes.front().number <= number) {
        writes.pop_front();
        // With 5, 6 and 7 sent, Confirm(6) leaves 7 and sent drops from 3 to 1. After SendAgain it
        // may already be 0.
        if (sent > 0) --sent;
    }
}

bool Outbox::AwaitsPromptEcho() const {
    return !std::all_of(writes.begin(), writes.begin() + sent,
                        [](const wire::Write& write) { return IsPositionOnly(write.change); });
}

}  // namespace online
