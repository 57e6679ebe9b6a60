#pragma once

#include <deque>
#include <optional>

#include "wire/allowance.h"
#include "wire/delivery.h"
#include "wire/room_messages.h"

namespace online {

// A player's writes to a room, kept until the relay has echoed them, and let out at a pace that it accepts.
class Outbox {
public:
    struct Letter {
        const wire::Write& write;
        wire::Delivery delivery;
    };

    void Add(wire::Change change);
    // The next write that may leave now. A last position waits for its turn unless the room is being left.
    std::optional<Letter> NextToSend(double now, bool leaving);
    void Confirm(uint32_t number);
    void SendAgain() { sent = 0; }

    const std::deque<wire::Write>& Unconfirmed() const { return writes; }
    uint32_t LastNumber() const { return lastNumber; }
    // The relay is in no hurry with the echo of a position.
    bool AwaitsPromptEcho() const;

private:
    // A write gets its number when it first leaves, so that merging leaves no gaps.
    std::deque<wire::Write> writes;
    size_t sent = 0;
    uint32_t lastNumber = 0;
    double positionSentAt = 0;
    wire::Allowance allowance{wire::mostRequestsASecond / 2};
};

}  // namespace online
