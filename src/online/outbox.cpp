#include "online/outbox.h"

#include <algorithm>

#include "wire/vocabulary.h"

namespace online {
namespace {

constexpr double positionPeriod = 1.0 / 20;
// With so many writes waiting the line is down or frames outrun it, and repeats are no longer worth keeping.
constexpr size_t backlog = 32;

bool IsPositionOnly(const wire::Change& change) {
    const auto* player = std::get_if<wire::PlayerChange>(&change);
    return player && player->changes.size() == 1 && player->changes.Has(wire::playerPosition);
}

}  // namespace

void Outbox::Add(wire::Change change) {
    const bool backedUp = writes.size() - sent > backlog;
    const auto superseded = [&](const wire::Write& write) {
        if (write.number <= highestSent) return false;
        if (IsPositionOnly(change)) return IsPositionOnly(write.change);
        return backedUp && write.change == change && std::holds_alternative<wire::PlayerChange>(change);
    };
    std::erase_if(writes, superseded);
    writes.push_back({++lastNumber, std::move(change)});
}

const wire::Write* Outbox::NextToSend(double now, bool leaving) {
    if (sent == writes.size()) return nullptr;
    const wire::Write& write = writes[sent];
    const bool position = IsPositionOnly(write.change);
    const bool early = position && sent + 1 == writes.size() && now - positionSentAt < positionPeriod;
    if ((early && !leaving) || !allowance.Spend(now)) return nullptr;

    if (position) positionSentAt = now;
    highestSent = std::max(highestSent, write.number);
    ++sent;
    return &write;
}

void Outbox::Confirm(uint32_t number) {
    while (!writes.empty() && writes.front().number <= number) {
        writes.pop_front();
        if (sent > 0) --sent;
    }
}

}  // namespace online
