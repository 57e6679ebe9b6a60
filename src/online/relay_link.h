#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "wire/delivery.h"
#include "wire/room_messages.h"
#include "wire/server_address.h"

namespace wire {
class PacketHost;
}

namespace online {

// One connection to the relay. It has a thread of its own, so that it stays alive while no frames run: during
// a long load, or with the game in the background.
class RelayLink {
public:
    struct Arrival {
        wire::Reply reply;
        double time = 0;
    };

    explicit RelayLink(const wire::ServerAddress& server);

    void Send(const wire::Request& request, wire::Delivery delivery = wire::Delivery::Sure);
    std::optional<Arrival> Receive();
    bool HasArrivals() const;
    // The connection is gone, and all that came over it has been received.
    bool HasEnded() const { return ended && !HasArrivals(); }
    // The link will end without a word to the relay, as when the network fails.
    void Cut() { cut = true; }

private:
    void Run(const std::stop_token& stop, const wire::ServerAddress& server);
    void SendQueued(wire::PacketHost& host, size_t relay);
    bool Accept(std::string_view packet);

    mutable std::mutex mutex;
    std::deque<std::pair<std::string, wire::Delivery>> outgoing;
    std::deque<Arrival> incoming;
    std::atomic<bool> ended = false;
    std::atomic<bool> cut = false;
    std::jthread thread;
};

}  // namespace online
