#pragma once

#include <map>
#include <unordered_map>

#include "server/rooms/room.h"
#include "server/rooms/throttled_log.h"
#include "wire/allowance.h"

namespace server {

// How much of a relay one address may hold, and all of them together.
struct RelayLimits {
    int connectionsPerAddress = 64;
    // In rooms, with the seats of players who have dropped.
    int seatsPerAddress = 16;
    // For the events of players who are away. Past it each room keeps less.
    int historyMiB = 512;
};

// Brings players together in rooms and passes on what they write. It needs one thread, and keeps nothing on
// disk.
class Relay {
public:
    // Throws when the port cannot be had.
    Relay(wire::PacketHost::Address address, int port, RelayLimits limits = {});
    // Tells the players, so that they do not wait for a time-out.
    ~Relay();

    // Handles what has arrived, or waits a moment for it.
    void Serve();

private:
    using RoomNumber = uint64_t;
    using Address = wire::PacketHost::Address;

    struct Client {
        Address address = 0;
        wire::Allowance allowance{wire::mostRequestsASecond};
        // Of its seat, and the room in which that is.
        std::string token;
        Room* room = nullptr;
        bool foundNoRoom = false;
        bool warned = false;
    };

    void Receive(Peer peer, std::string_view packet);
    void Handle(Peer peer, const wire::Ping& ping);
    void Handle(Peer peer, const wire::JoinRandom& request);
    void Handle(Peer peer, const wire::Create& request);
    void Handle(Peer peer, const wire::Rejoin& request);
    void Handle(Peer peer, const wire::Leave& request);
    void Handle(Peer peer, wire::Write& write);
    void Handle(Peer peer, const wire::Missed& missed);
    void Send(Peer peer, const wire::Reply& reply);

    std::optional<RoomNumber> LongestWaiting() const;
    void Admit(Peer peer, RoomNumber number, uint32_t search);
    void Vacate(const std::string& token);
    void Expel(Peer peer, std::string_view reason);
    void Forget(Peer peer);
    void VacateOverdueSeats();
    void Welcome(Peer peer);
    bool HasRoomForASeat(Peer peer) const;

    RelayLimits limits;
    wire::PacketHost host;
    ThrottledLog log;
    double startedAt = wire::SteadySeconds();
    double now = 0;
    double sweptAt = 0;
    std::unordered_map<Peer, Client> clients;
    RoomNumber lastRoom = 0;
    // The oldest first.
    std::map<RoomNumber, Room> rooms;
    HistoryBudget history;
    // Each seat's room, and the address that took it.
    struct Place {
        RoomNumber room;
        Address address;
    };
    std::unordered_map<std::string, Place> placeOfToken;
    std::unordered_map<Address, int> connectionsFrom;
    std::unordered_map<Address, int> seatsOf;
};

}  // namespace server
