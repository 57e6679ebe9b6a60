#pragma once

#include <deque>
#include <optional>

#include "wire/packet_host.h"
#include "wire/room_messages.h"

namespace server {

using Peer = wire::PacketHost::Peer;

// What the rooms of a relay keep of their events, together, and the most that they may.
struct HistoryBudget {
    size_t held = 0;
    size_t ceiling = 0;
};

// The players of one match, and the one order in which things happen to them.
class Room {
public:
    struct Seat {
        wire::Player player;
        std::string token;
        // Missing while the player has dropped.
        std::optional<Peer> peer;
        double droppedAt = 0;
        uint32_t lastWrite = 0;
        bool hasGap = false;
        uint32_t lastEventSent = 0;
        uint32_t lastEventRepeated = 0;
        uint32_t lastEventHandled = 0;
    };

    static bool Allows(const wire::RoomOptions& options);

    Room(wire::PacketHost& host, wire::RoomOptions options, double now, HistoryBudget& budget)
        : host(host), options(std::move(options)), createdAt(now), budget(budget) {}
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    ~Room() { budget.held -= historyBytes; }

    // Nobody is sent to wait with a player who has dropped.
    bool Welcomes() const;
    bool IsEmpty() const { return seats.empty(); }
    Seat& SeatOf(const std::string& token);
    Seat& SeatOf(Peer peer);
    uint32_t LastEvent() const { return lastEvent; }

    // Answers with the new seat's token.
    std::string Admit(Peer peer, uint32_t search);
    // False when what the player missed is no longer kept.
    bool CanResumeAfter(uint32_t event) const;
    void Readmit(Seat& seat, Peer peer, const wire::Rejoin& request);
    // The seat's connection is gone. The other players hear of it, and of the return.
    void Drop(Seat& seat, double now);
    void Remove(Seat& seat);
    // Sends the events after that one again. The room must be able to resume there.
    void Repeat(Seat& seat, uint32_t after);
    // The tokens of the dropped players whose time is up.
    std::vector<std::string> Overdue(double now) const;

    // False when the write is not one that the game can make. It has no effect then.
    bool Take(Seat& seat, wire::Write write);
    void Acknowledge(Seat& seat, const wire::Ping& ping);

private:
    void AskForMissedWrites(Seat& seat);
    bool Apply(const wire::Change& change);
    void Announce(int author, uint32_t write, wire::Change change);
    void SendEvents(Seat& seat, wire::Delivery delivery);
    void ForgetOldest();
    uint32_t LastForgotten() const { return lastEvent - static_cast<uint32_t>(history.size()); }
    bool WasEverJoined() const;

    wire::PacketHost& host;
    wire::RoomOptions options;
    double createdAt;
    HistoryBudget& budget;
    bool open = true;
    int lastActor = 0;
    // The first is the master client's.
    std::vector<Seat> seats;

    uint32_t lastEvent = 0;
    // The newest events, as sent: those that some player has not handled yet.
    std::deque<std::string> history;
    size_t historyBytes = 0;
};

}  // namespace server
