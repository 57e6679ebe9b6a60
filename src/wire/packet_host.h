#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "wire/delivery.h"

namespace wire {

// One UDP socket that carries packets to and from its peers, in their order.
class PacketHost {
public:
    using Address = uint32_t;
    // A peer's place in the host, from 0. It is given again after that peer is gone.
    using Peer = size_t;

    struct Arrival {
        enum class Kind { Connected, Packet, Disconnected };
        Kind kind;
        Peer peer;
        // Valid until the next arrival.
        std::string_view packet;
    };

    static constexpr size_t mostPeers = 4095;

    // May wait for a name server.
    static std::optional<Address> Resolve(const std::string& host);

    // One that only makes connections, from any address or from that one, and one that takes them. All throw
    // when they get no socket.
    explicit PacketHost(size_t peers);
    PacketHost(size_t peers, Address from);
    PacketHost(Address address, int port);
    ~PacketHost();

    Peer Connect(Address address, int port);
    Address AddressOf(Peer peer) const;
    // Packets are queued, and leave at the next Flush or Await.
    void Send(Peer peer, std::string_view packet, Delivery delivery = Delivery::Sure);
    // Ends the connection at once. Nothing more arrives from that peer, not even Disconnected.
    void Disconnect(Peer peer);
    // Gives what is queued a moment to reach the peer first. For a host with that one connection.
    void Close(Peer peer);
    void Flush();

    // Sends and receives, waiting at most so long for something to arrive.
    std::optional<Arrival> Await(std::chrono::milliseconds longest);
    // What has arrived already.
    std::optional<Arrival> Next();

private:
    struct Socket;
    std::unique_ptr<Socket> socket;
};

}  // namespace wire
