#pragma once

#include <deque>

#include "wire/allowance.h"
#include "wire/room_messages.h"

namespace online {

// A player's writes to a room, kept until the relay has echoed them, and let out at a pace that it accepts.
class Outbox {
public:
    void Add(wire::Change change);
    // The next write that may leave now. A last position waits for its turn unless the room is being left.
    const wire::Write* NextToSend(double now, bool leaving);
    void Confirm(uint32_t number);
    void SendAgain() { sent = 0; }

    const std::deque<wire::Write>& Unconfirmed() const { return writes; }
    bool AwaitsEcho() const { return sent > 0; }

private:
    std::deque<wire::Write> writes;
    size_t sent = 0;
    uint32_t lastNumber = 0;
    uint32_t highestSent = 0;
    double positionSentAt = 0;
    wire::Allowance allowance{wire::mostRequestsASecond / 2};
};

}  // namespace online
