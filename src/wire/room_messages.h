#pragma once

#include <cstdint>

#include "wire/properties.h"

// What a device and the relay send each other, one message to a packet.
//
// A room is a numbered series of events, the same for all its players, and each player's writes are numbered
// too. After a lost connection both sides carry on from the last number that the other has, so nothing is
// missed and nothing happens twice.
//
// Nearly all of the traffic is positions, so those travel light and the rest is sure. The numbers show when
// one was lost: the receiver sets aside all that follows and says Missed, and the sender repeats from there,
// surely. Each Ping and Pong names its sender's last number, so that a loss at the very end shows too.
namespace wire {

constexpr uint32_t relayProtocol = 1;
constexpr size_t largestRequest = 1024;
// A device that sends more than this for long loses its connection.
constexpr double mostRequestsASecond = 400;

struct RoomOptions {
    static void Fields(auto& self, auto& visit) {
        visit(self.name, self.maxPlayers, self.playerTtlMs, self.emptyRoomTtlMs, self.properties);
    }

    // A label for the log: two rooms may have the same.
    std::string name;
    int maxPlayers = 2;
    // How long a dropped player's seat is kept, and how long a room is once all its players have dropped.
    int playerTtlMs = 0;
    int emptyRoomTtlMs = 0;
    Properties properties;
};

struct Player {
    static void Fields(auto& self, auto& visit) { visit(self.actor, self.properties); }

    // From 1 in the order of joining, and never given twice in a room.
    int actor = 0;
    Properties properties;
};

// The ways in which a room changes. Only the relay announces the last four.
struct PlayerChange {
    static void Fields(auto& self, auto& visit) { visit(self.actor, self.changes); }
    bool operator==(const PlayerChange&) const = default;
    int actor = 0;
    Properties changes;
};
struct RoomChange {
    static void Fields(auto& self, auto& visit) { visit(self.changes); }
    bool operator==(const RoomChange&) const = default;
    Properties changes;
};
struct RoomClosed {
    static void Fields(auto&, auto&) {}
    bool operator==(const RoomClosed&) const = default;
};
struct PlayerEntered {
    static void Fields(auto&, auto&) {}
    bool operator==(const PlayerEntered&) const = default;
};
struct PlayerLeft {
    static void Fields(auto&, auto&) {}
    bool operator==(const PlayerLeft&) const = default;
};
// The player's connection is gone, and the seat waits for its return.
struct PlayerDropped {
    static void Fields(auto&, auto&) {}
    bool operator==(const PlayerDropped&) const = default;
};
struct PlayerReturned {
    static void Fields(auto&, auto&) {}
    bool operator==(const PlayerReturned&) const = default;
};
using Change = std::variant<PlayerChange, RoomChange, RemoteCall, RoomClosed, PlayerEntered, PlayerLeft,
                            PlayerDropped, PlayerReturned>;

// Whether that player may ask for the change.
bool Allowed(const Change& change, int author, bool authorIsMaster);
bool IsPositionOnly(const Change& change);

// From either side, once for each gap in the other's writes or events.
struct Missed {
    static void Fields(auto& self, auto& visit) { visit(self.after); }
    uint32_t after = 0;
};

// From a device. `search` numbers its attempts to get into a room, so that it knows a late answer.
struct Ping {
    static void Fields(auto& self, auto& visit) { visit(self.sentAt, self.lastEvent, self.lastWrite); }
    double sentAt = 0;
    uint32_t lastEvent = 0;
    uint32_t lastWrite = 0;
};
struct JoinRandom {
    static void Fields(auto& self, auto& visit) { visit(self.search); }
    uint32_t search = 0;
};
struct Create {
    static void Fields(auto& self, auto& visit) { visit(self.search, self.options); }
    uint32_t search = 0;
    RoomOptions options;
};
struct Rejoin {
    static void Fields(auto& self, auto& visit) { visit(self.search, self.token, self.lastEvent); }
    uint32_t search = 0;
    std::string token;
    uint32_t lastEvent = 0;
};
struct Leave {
    static void Fields(auto& self, auto& visit) { visit(self.token); }
    // Of a seat that was held over an earlier connection.
    std::string token;
};
struct Write {
    static void Fields(auto& self, auto& visit) { visit(self.number, self.change); }
    uint32_t number = 0;
    Change change;
};
using Request = std::variant<Ping, JoinRandom, Create, Rejoin, Leave, Write, Missed>;

// From the relay. Its times are seconds of its own clock.
struct Pong {
    static void Fields(auto& self, auto& visit) {
        visit(self.pingSentAt, self.time, self.playersOnline, self.lastEvent);
    }
    double pingSentAt = 0;
    double time = 0;
    int playersOnline = 0;
    uint32_t lastEvent = 0;
};
struct Joined {
    static void Fields(auto& self, auto& visit) {
        visit(self.search, self.actor, self.token, self.createdAt, self.lastEvent, self.properties,
              self.players);
    }
    uint32_t search = 0;
    int actor = 0;
    // Known only to this player: it opens the seat again after a lost connection.
    std::string token;
    double createdAt = 0;
    uint32_t lastEvent = 0;
    Properties properties;
    std::vector<Player> players;
};
struct Rejoined {
    static void Fields(auto& self, auto& visit) { visit(self.search); }
    uint32_t search = 0;
};
struct Refused {
    static void Fields(auto& self, auto& visit) { visit(self.search); }
    uint32_t search = 0;
};
struct Event {
    static void Fields(auto& self, auto& visit) { visit(self.number, self.author, self.write, self.change); }
    uint32_t number = 0;
    int author = 0;
    // The number of the author's write that caused it, if one did.
    uint32_t write = 0;
    Change change;
};
using Reply = std::variant<Pong, Joined, Rejoined, Refused, Event, Missed>;

}  // namespace wire
