/*
 * Puts all that happens in a room into one numbered order. Comings and goings, and the writes that
 * Take accepts, go through Announce, which encodes each as an event, keeps it in the history and
 * sends it to the connected seats. Each seat remembers the last write taken from it and the last
 * events sent to it and handled by it, which is enough to skip repeats, notice gaps and resume
 * after a loss. Events are forgotten once every seat has handled them, or sooner when the history
 * grows too large.
 */
#include "server/rooms/room.h"

#include <algorithm>
#include <utility>

#include "wire/codec.h"
#include "wire/signature.h"
#include "wire/vocabulary.h"

namespace server {
namespace {

using wire::Delivery;

// WasEverJoined compares with this too, so it also decides which history limit and which time-out
// a room gets.
constexpr int playersInAMatch = 2;
constexpr int longestTtlMs = 300'000;
// More than a busy match says in the longest absence that the game asks for.
constexpr size_t largestHistory = 512 * 1024;
// A player waiting alone has said little: a card, and what the room is like.
constexpr size_t largestLoneHistory = 16 * 1024;
// What each room may still keep once the relay is at its ceiling. Rooms whose players are all there keep
// less than this anyway.
constexpr size_t fairHistory = 32 * 1024;
// Whoever left a room that nobody else has joined has gone looking elsewhere.
constexpr int loneRoomTtlMs = 5000;

bool IsPresent(const Room::Seat& seat) { return seat.peer.has_value(); }
bool IsTtl(int milliseconds) { return milliseconds >= 0 && milliseconds <= longestTtlMs; }

}  // namespace

// The constructor does not check its options, so this must be asked before a room is made.
bool Room::Allows(const wire::RoomOptions& options) {
    return options.maxPlayers == playersInAMatch && IsTtl(options.playerTtlMs) &&
           IsTtl(options.emptyRoomTtlMs) && wire::IsPlainName(options.name) &&
           wire::AllowedAsRoom(options.properties);
}

bool Room::Welcomes() const {
    return open && std::ssize(seats) < options.maxPlayers && std::ranges::all_of(seats, IsPresent);
}

// Both forms need the seat to exist, as the result of find is not checked. The reference lasts
// until a seat is added or removed.
Room::Seat& Room::SeatOf(const std::string& token) { return *std::ranges::find(seats, token, &Seat::token); }
Room::Seat& Room::SeatOf(Peer peer) { return *std::ranges::find(seats, peer, &Seat::peer); }

std::string Room::Admit(Peer peer, uint32_t search) {
    const int actor = ++lastActor;
    // Announced before the seat exists, so only the others receive it; the newcomer learns the
    // same from Joined. If this is event 5, the new seat starts with 5 as sent and handled, and
    // event 6 is the first it gets.
    Announce(actor, 0, wire::PlayerEntered{});
    seats.push_back({.player = {actor},
                     .token = wire::RandomToken(),
                     .peer = peer,
                     .lastEventSent = lastEvent,
                     .lastEventHandled = lastEvent});

    wire::Joined joined{search, actor, seats.back().token, createdAt, lastEvent, options.properties};
    for (const Seat& seat : seats) joined.players.push_back(seat.player);
    host.Send(peer, wire::Encode(wire::Reply(joined)));
    return joined.token;
}

// With lastEvent 40 and ten events kept, 31 to 40 are at hand. A player who has seen 30 can
// resume; one who has seen 29 cannot, as event 30 is gone.
bool Room::CanResumeAfter(uint32_t event) const { return event >= LastForgotten() && event <= lastEvent; }

void Room::Readmit(Seat& seat, Peer peer, const wire::Rejoin& request) {
    // Set first, since SendEvents skips a seat without a peer. The reply then goes out ahead of
    // the missed events, and the return is announced after them.
    seat.peer = peer;
    host.Send(peer, wire::Encode(wire::Reply(wire::Rejoined{request.search})));
    seat.lastEventRepeated = 0;
    Repeat(seat, request.lastEvent);
    Announce(seat.player.actor, 0, wire::PlayerReturned{});
}

void Room::Drop(Seat& seat, double now) {
    // Emptied before the announcement, so that nothing is sent to the lost connection.
    seat.peer.reset();
    seat.droppedAt = now;
    Announce(seat.player.actor, 0, wire::PlayerDropped{});
}

// No event is repeated twice over one connection, however often a device asks.
void Room::Repeat(Seat& seat, uint32_t after) {
    // With lastEvent 20, a first request after 12 sends 13 to 20. If the same request comes again
    // at lastEvent 22, max(12, 20) leaves only 21 and 22.
    seat.lastEventSent = std::max(after, std::exchange(seat.lastEventRepeated, lastEvent));
    SendEvents(seat, Delivery::Sure);
}

void Room::Remove(Seat& seat) {
    const int actor = seat.player.actor;
    // From here on the reference no longer means this seat, which is why the actor was copied. If
    // the first seat goes, the next becomes the master client's.
    seats.erase(seats.begin() + (&seat - seats.data()));
    Announce(actor, 0, wire::PlayerLeft{});
}

std::vector<std::string> Room::Overdue(double now) const {
    // A connected player counts as -1, below any time-out that Allows accepts, so a single one
    // keeps the room from being deserted.
    const auto awayMs = [&](const Seat& seat) { return seat.peer ? -1 : (now - seat.droppedAt) * 1000; };
    const int emptyRoomTtlMs =
        WasEverJoined() ? options.emptyRoomTtlMs : std::min(options.emptyRoomTtlMs, loneRoomTtlMs);
    const bool deserted =
        std::ranges::all_of(seats, [&](const Seat& seat) { return awayMs(seat) >= emptyRoomTtlMs; });
    std::vector<std::string> tokens;
    for (const Seat& seat : seats) {
        // A deserted room gives up all its seats, even those whose own time-out has not passed.
        if (deserted || awayMs(seat) >= options.playerTtlMs) tokens.push_back(seat.token);
    }
    return tokens;
}

bool Room::Take(Seat& seat, wire::Write write) {
    // After a rejoin or a gap a device repeats the writes whose echo it has not seen.
    if (write.number <= seat.lastWrite) return true;
    // With 7 as the last write taken, 8 is next. Number 9 is not kept: the device is asked for
    // everything after 7.
    if (write.number > seat.lastWrite + 1) {
        AskForMissedWrites(seat);
        return true;
    }
    // Moves on before the check below, so that a forbidden write is not asked for again and does
    // not block those after it.
    seat.lastWrite = write.number;
    seat.hasGap = false;
    if (!wire::Allowed(write.change, seat.player.actor, &seat == &seats.front())) return false;
    if (Apply(write.change)) Announce(seat.player.actor, write.number, std::move(write.change));
    return true;
}

void Room::AskForMissedWrites(Seat& seat) {
    // Asks once for each gap; the next write taken in order clears the mark. The seat must be
    // connected.
    if (!std::exchange(seat.hasGap, true))
        host.Send(*seat.peer, wire::Encode(wire::Reply(wire::Missed{seat.lastWrite})));
}

bool Room::Apply(const wire::Change& change) {
    if (const auto* playerChange = std::get_if<wire::PlayerChange>(&change)) {
        const auto seat = std::ranges::find_if(
            seats, [&](const Seat& candidate) { return candidate.player.actor == playerChange->actor; });
        // The player may have left before the write arrived. Then there is no event, but Take does
        // not count it as forbidden.
        if (seat == seats.end()) return false;
        seat->player.properties.Merge(playerChange->changes);
    } else if (const auto* roomChange = std::get_if<wire::RoomChange>(&change)) {
        options.properties.Merge(roomChange->changes);
    } else if (std::holds_alternative<wire::RoomClosed>(change)) {
        open = false;
    }
    return true;
}

void Room::Announce(int author, uint32_t write, wire::Change change) {
    // Worked out here because the change is moved from in the next statement.
    const bool light = wire::IsPositionOnly(change);
    history.push_back(wire::Encode(wire::Reply(wire::Event{++lastEvent, author, write, std::move(change)})));
    historyBytes += history.back().size();
    budget.held += history.back().size();
    for (Seat& seat : seats) {
        // The echo of a position waits to share a datagram with that player's next event, or the next Pong.
        const bool held = light && seat.player.actor == author && seat.lastEventSent + 1 == lastEvent;
        // At most one echo is held. If 10 was the last sent, position 11 waits; at event 12 the
        // gap is two, and both go out.
        if (!held) SendEvents(seat, light ? Delivery::Light : Delivery::Sure);
    }
    size_t most = WasEverJoined() ? largestHistory : largestLoneHistory;
    // Past the ceiling a joined room falls from 512 to 32 KiB, while a lone one stays at 16. A
    // room trims only when it announces something, and a player whose missed events are cut can no
    // longer resume.
    if (budget.held > budget.ceiling) most = std::min(most, fairHistory);
    while (historyBytes > most) ForgetOldest();
}

void Room::SendEvents(Seat& seat, Delivery delivery) {
    if (!seat.peer) return;
    for (uint32_t event = std::max(seat.lastEventSent, LastForgotten()); event < lastEvent; ++event) {
        // The index is that of the event after the one counted: with 31 to 40 kept, event 38 gives
        // history[8], which is number 39.
        host.Send(*seat.peer, history[event - LastForgotten()], delivery);
    }
    seat.lastEventSent = lastEvent;
}

void Room::Acknowledge(Seat& seat, const wire::Ping& ping) {
    // If the newest write was lost, no later one reveals the gap; the ping does.
    if (ping.lastWrite > seat.lastWrite) AskForMissedWrites(seat);
    SendEvents(seat, Delivery::Light);
    // Never goes back, nor past what exists: with 20 handled and lastEvent 30, a ping of 18 gives
    // 20 and one of 99 gives 30.
    seat.lastEventHandled = std::clamp(ping.lastEvent, seat.lastEventHandled, lastEvent);
    // Dropped seats count too. Their number stands still, which keeps what they missed.
    const uint32_t handledByAll =
        std::ranges::min_element(seats, {}, &Seat::lastEventHandled)->lastEventHandled;
    while (LastForgotten() < handledByAll) ForgetOldest();
}

// Actor numbers are not reused, so this stays true after a player leaves.
bool Room::WasEverJoined() const { return lastActor >= playersInAMatch; }

// Needs a history that is not empty, which both callers' loop conditions ensure. LastForgotten
// rises by one, as it is derived from the history's size.
void Room::ForgetOldest() {
    historyBytes -= history.front().size();
    budget.held -= history.front().size();
    history.pop_front();
}

}  // namespace server
