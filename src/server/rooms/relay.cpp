/*
 * Runs the relay in rounds on one thread: Serve waits for an arrival, handles it and whatever else
 * has come, sweeps out seats whose time is up, and flushes. A packet goes through Receive to the
 * Handle for its kind, which works on the sender's Client and its Room. A seat outlives its
 * connection: Forget only marks it as dropped, and a Rejoin finds it by its token until Vacate
 * gives it up. Admit and Vacate keep rooms, placeOfToken, seatsOf and the clients in step, so
 * seats are taken and given up only through them.
 */
#include "server/rooms/relay.h"

#include <thread>
#include <utility>

#include "base/log.h"
#include "wire/codec.h"

namespace server {
namespace {

using Kind = wire::PacketHost::Arrival::Kind;

// Also bounds how late the sweep can be on an idle relay, since Serve goes on to it when nothing
// arrives.
constexpr auto longestWait = std::chrono::milliseconds(20);
// Each round looks at every connection, so a busy relay lets packets gather between two.
constexpr auto shortestRound = std::chrono::microseconds(1000);
constexpr double sweepPeriod = 0.1;
// Rooms outlive their connections for a while, so the limit on those is not one on rooms.
constexpr size_t mostRooms = 2 * wire::PacketHost::mostPeers;

}  // namespace

// The cast comes before the shift because 2048 MiB is 2^31 bytes, one more than a 32-bit int can
// hold.
Relay::Relay(wire::PacketHost::Address address, int port, RelayLimits limits)
    : limits(limits), host(address, port), history{.ceiling = static_cast<size_t>(limits.historyMiB) << 20} {
    Log::Info(
        "The relay takes {} connections, {} from one address with {} seats, and keeps at most {} MiB of "
        "events for players who are away",
        wire::PacketHost::mostPeers, limits.connectionsPerAddress, limits.seatsPerAddress, limits.historyMiB);
}

Relay::~Relay() {
    for (const auto& [peer, client] : clients) host.Disconnect(peer);
}

void Relay::Serve() {
    auto arrival = host.Await(longestWait);
    // Counted from the end of the wait, so that time spent idle does not use up the pause in which
    // packets gather.
    const auto roundEnds = std::chrono::steady_clock::now() + shortestRound;
    // One reading serves the whole round, in seconds since the relay began. Rooms stamp their
    // creation and drops with it, and Pong carries it to the players.
    now = wire::SteadySeconds() - startedAt;
    for (; arrival; arrival = host.Next()) {
        switch (arrival->kind) {
            case Kind::Connected: Welcome(arrival->peer); break;
            case Kind::Packet: Receive(arrival->peer, arrival->packet); break;
            case Kind::Disconnected: Forget(arrival->peer); break;
        }
    }
    if (now - sweptAt >= sweepPeriod) {
        VacateOverdueSeats();
        log.Flush(now);
    }
    host.Flush();
    // Returns at once when the round has already taken longer than its millisecond.
    std::this_thread::sleep_until(roundEnds);
}

void Relay::Welcome(Peer peer) {
    // If this peer number still had an entry, try_emplace below would keep it, with its old token
    // and room, and the address would be counted twice.
    Forget(peer);
    const Address address = host.AddressOf(peer);
    if (connectionsFrom[address] >= limits.connectionsPerAddress) {
        log.Warn("refused a connection: too many from one address",
                 fmt::format("Connection {} refused: too many from one address", peer), now);
        return host.Disconnect(peer);
    }
    ++connectionsFrom[address];
    clients.try_emplace(peer).first->second.address = address;
}

// Asked after the player's own seat is vacated, so that one does not count: with a limit of 16 and
// 16 seats taken, a player who gives up one of them may take another. It looks up with find, which
// adds no entry for an address without seats.
bool Relay::HasRoomForASeat(Peer peer) const {
    const auto seats = seatsOf.find(clients.at(peer).address);
    return seats == seatsOf.end() || seats->second < limits.seatsPerAddress;
}

void Relay::Receive(Peer peer, std::string_view packet) {
    // The cheapest check comes first, and decoding last. After Expel the client's entry is gone,
    // so each failure must return.
    if (!clients.at(peer).allowance.Spend(now)) return Expel(peer, "too many packets");
    if (packet.size() > wire::largestRequest) return Expel(peer, "an oversized packet");
    auto request = wire::Decode<wire::Request>(packet);
    if (!request) return Expel(peer, "an unreadable packet");
    std::visit([&](auto& message) { Handle(peer, message); }, *request);
}

void Relay::Handle(Peer peer, const wire::Ping& ping) {
    Room* room = clients.at(peer).room;
    if (room) room->Acknowledge(room->SeatOf(peer), ping);
    // Acknowledge has just sent the events that were held back, so the Pong names no event that
    // the relay has yet to send.
    Send(peer, wire::Pong{ping.sentAt, now, static_cast<int>(clients.size()), room ? room->LastEvent() : 0});
}

void Relay::Handle(Peer peer, const wire::JoinRandom& request) {
    Client& client = clients.at(peer);
    // Searching gives up the present seat, even if the search then fails. Vacate ignores a token
    // that has no seat.
    Vacate(client.token);
    if (!HasRoomForASeat(peer)) return Send(peer, wire::Refused{request.search});
    if (const auto waiting = LongestWaiting()) return Admit(peer, *waiting, request.search);
    client.foundNoRoom = true;
    Send(peer, wire::Refused{request.search});
}

void Relay::Handle(Peer peer, const wire::Create& request) {
    Client& client = clients.at(peer);
    Vacate(client.token);
    if (!Room::Allows(request.options) || rooms.size() >= mostRooms || !HasRoomForASeat(peer)) {
        return Send(peer, wire::Refused{request.search});
    }
    // Two players who found no room at the same moment would each wait in their own.
    const auto waiting = client.foundNoRoom ? LongestWaiting() : std::nullopt;
    // If A and B are both refused and A then creates room 7, B's Create finds room 7 waiting and
    // joins it, and B's own options go unused. Numbers only grow, which keeps the map sorted by
    // age.
    if (!waiting) rooms.try_emplace(++lastRoom, host, request.options, now, history);
    Admit(peer, waiting.value_or(lastRoom), request.search);
}

void Relay::Handle(Peer peer, const wire::Rejoin& request) {
    Client& client = clients.at(peer);
    const auto found = placeOfToken.find(request.token);
    Room* room = found == placeOfToken.end() ? nullptr : &rooms.at(found->second.room);
    if (client.room || !room || !room->CanResumeAfter(request.lastEvent)) {
        return Send(peer, wire::Refused{request.search});
    }
    Room::Seat& seat = room->SeatOf(request.token);
    // The device often knows of the loss before the relay does.
    if (seat.peer) Expel(*seat.peer, "its player came back over another");
    // The seat goes on counting against the address that first took it, even when the player
    // returns from another.
    client.token = request.token;
    client.room = room;
    room->Readmit(seat, peer, request);
}

void Relay::Handle(Peer peer, const wire::Leave& request) {
    // The request may name a seat that this connection does not hold, such as one from before a
    // loss. If both tokens are the same, the second call finds nothing.
    Vacate(request.token);
    Vacate(clients.at(peer).token);
}

void Relay::Handle(Peer peer, wire::Write& write) {
    Client& client = clients.at(peer);
    if (!client.room || client.room->Take(client.room->SeatOf(peer), std::move(write))) return;
    // Once for each connection, and a few a second at most, or the log could be flooded.
    if (!std::exchange(client.warned, true)) {
        log.Warn(
            "dropped a property or call that the game cannot have sent",
            fmt::format("Connection {}: dropped a property or call that the game cannot have sent", peer),
            now);
    }
}

void Relay::Handle(Peer peer, const wire::Missed& missed) {
    Room* room = clients.at(peer).room;
    if (!room) return;
    // Repeat could not close the gap. Only the connection ends here; the seat stays until its time
    // is up.
    if (!room->CanResumeAfter(missed.after)) return Expel(peer, "it asked for events that are not kept");
    room->Repeat(room->SeatOf(peer), missed.after);
}

void Relay::Send(Peer peer, const wire::Reply& reply) { host.Send(peer, wire::Encode(reply)); }

std::optional<Relay::RoomNumber> Relay::LongestWaiting() const {
    for (const auto& [number, room] : rooms) {
        if (room.Welcomes()) return number;
    }
    return std::nullopt;
}

void Relay::Admit(Peer peer, RoomNumber number, uint32_t search) {
    Client& client = clients.at(peer);
    client.foundNoRoom = false;
    // The pointer stays good while other rooms come and go, because a std::map does not move its
    // elements.
    client.room = &rooms.at(number);
    client.token = client.room->Admit(peer, search);
    placeOfToken[client.token] = {number, client.address};
    ++seatsOf[client.address];
}

void Relay::Vacate(const std::string& token) {
    // The token may be a reference to client.token, which is cleared below. From here on only the
    // extracted key is used.
    const auto entry = placeOfToken.extract(token);
    if (!entry) return;
    const auto [number, address] = entry.mapped();
    if (--seatsOf[address] == 0) seatsOf.erase(address);
    Room& room = rooms.at(number);
    Room::Seat& seat = room.SeatOf(entry.key());
    if (seat.peer) {
        Client& client = clients.at(*seat.peer);
        client.token.clear();
        client.room = nullptr;
    }
    // Ends the seat's life, so its peer had to be dealt with before.
    room.Remove(seat);
    // No client still points to the room: each seat that had a connection was cleared above as it
    // was vacated.
    if (room.IsEmpty()) rooms.erase(number);
}

void Relay::Expel(Peer peer, std::string_view reason) {
    log.Warn(fmt::format("closed a connection for {}", reason),
             fmt::format("Connection {} closed: {}", peer, reason), now);
    host.Disconnect(peer);
    // Does not wait for the host to report the disconnection. Should that arrive later, Forget
    // finds no entry and does nothing.
    Forget(peer);
}

void Relay::Forget(Peer peer) {
    const auto entry = clients.extract(peer);
    if (!entry) return;
    if (--connectionsFrom[entry.mapped().address] == 0) connectionsFrom.erase(entry.mapped().address);
    if (!entry.mapped().room) return;
    Room& room = *entry.mapped().room;
    // The token stays in placeOfToken and the seat in seatsOf, so that the player can come back.
    room.Drop(room.SeatOf(peer), now);
}

void Relay::VacateOverdueSeats() {
    sweptAt = now;
    // Collected first, because Vacate erases rooms that become empty and would upset a loop over
    // them.
    std::vector<std::string> overdue;
    for (const auto& [number, room] : rooms)
        std::ranges::move(room.Overdue(now), std::back_inserter(overdue));
    for (const std::string& token : overdue) Vacate(token);
}

}  // namespace server
