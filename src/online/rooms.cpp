/*
 * Keeps this device's view of the connection and its room, and turns the relay's replies into
 * calls to listeners. Poll drives it: it opens a waiting connection, delivers notices and arrivals
 * one at a time, then sends what is due. A local write shows in the room at once and stays in the
 * outbox until its event comes back. A lost connection clears seated but keeps room, so that a
 * rejoin can go on from the last event.
 */
#include "online/rooms.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/log.h"
#include "online/outbox.h"
#include "online/patience.h"
#include "online/relay_link.h"

namespace online {
namespace {

using wire::SteadySeconds;

constexpr double retryPause = 1;
constexpr double pingPeriod = 1;
// For a relay that takes the connection and then says nothing.
constexpr double longestGreeting = 8;
// More than the halves of two slow round trips, by which two readings of the relay's clock may differ.
constexpr double restartedClockShift = 2;

// Players, RoomProperties and Me return references, so without a room they need something lasting
// to refer to.
const wire::Joined noRoom;
const Player nobody;

// Me and IsMasterClient use the own player and the front of the list unchecked, so the own actor
// must be listed exactly once, which also rules out an empty list. A createdAt that is not finite
// would spoil NetworkTime.
bool IsSound(const wire::Joined& room) {
    const auto allowed = [](const Player& player) { return wire::AllowedForOneself(player.properties); };
    return std::isfinite(room.createdAt) && std::ranges::all_of(room.players, allowed) &&
           std::ranges::count(room.players, room.actor, &Player::actor) == 1 &&
           wire::AllowedAsRoom(room.properties);
}

}  // namespace

Rooms::Rooms(std::optional<wire::ServerAddress> server)
    : server(std::move(server)), outbox(std::make_unique<Outbox>()) {}

Rooms::~Rooms() { LeaveRoom(); }

void Rooms::Listen(RoomListener& listener) {
    // The listener holds the only lasting owner of its subscription. Listening again lets the old
    // one expire, so nobody is told twice.
    listener.subscription = std::make_shared<RoomListener*>(&listener);
    std::erase_if(listeners, [](const auto& subscription) { return subscription.expired(); });
    listeners.push_back(listener.subscription);
}

template <class Handler, class... Arguments>
void Rooms::Tell(Handler handler, const Arguments&... arguments) {
    // Handlers may add listeners, hence the copy. Each subscription is locked just before its
    // call, so a listener that stopped or was destroyed during this round is skipped.
    for (const auto& subscription : std::vector(listeners)) {
        if (const auto listener = subscription.lock()) ((*listener)->*handler)(arguments...);
    }
}

// Gives up a room whose seat was lost, where ReconnectAndRejoin asks for it back. Both merely set
// the state to Waiting; Poll opens the link once the pause after the last loss is over.
void Rooms::Connect() {
    if (room && !seated) LeaveRoom();
    if (state == State::Offline) state = State::Waiting;
}

void Rooms::ReconnectAndRejoin() {
    if (room && !seated && !search) Search(wire::Rejoin{++searches, room->token, room->lastEvent});
    if (state == State::Offline) state = State::Waiting;
}

void Rooms::JoinRandomRoom() {
    LeaveRoom();
    Search(wire::JoinRandom{++searches});
}

void Rooms::CreateRoom(RoomOptions options) {
    LeaveRoom();
    Search(wire::Create{++searches, std::move(options)});
}

// Without a connection the search is kept, and the first Pong of the next link sends it.
void Rooms::Search(wire::Request request) {
    search = std::move(request);
    if (IsConnected()) Send(*search);
}

void Rooms::CloseRoom() { Write(wire::RoomClosed{}); }

void Rooms::LeaveRoom() {
    if (InRoom()) {
        // There will be no chance to fill a gap afterwards.
        outbox->SendAgain();
        SendWrites(true);
    }
    if (room) {
        abandonedSeat = room->token;
        // Listeners hear this from a later DeliverNext, when the room is already gone.
        notices.push_back(&RoomListener::OnLeftRoom);
    }
    // Without a connection the token stays in abandonedSeat, and the first Pong of the next link
    // sends the Leave.
    if (IsConnected() && (room || search)) Send(wire::Leave{std::exchange(abandonedSeat, {})});
    ForgetRoom();
}

// Tells nobody; that is left to the caller. With a new outbox, write numbers begin at 1 again in
// the next room.
void Rooms::ForgetRoom() {
    search.reset();
    room.reset();
    gapAskedAfter.reset();
    away.clear();
    seated = false;
    *outbox = Outbox();
}

const std::vector<Player>& Rooms::Players() const { return room ? room->players : noRoom.players; }
const Properties& Rooms::RoomProperties() const { return room ? room->properties : noRoom.properties; }
const Player& Rooms::Me() const { return room ? *FindPlayer(room->actor) : nobody; }
bool Rooms::IsMasterClient() const { return room && room->players.front().actor == room->actor; }

bool Rooms::HasRelayRestarted() const {
    // If the lead was 500 at joining, 498.5 still passes as a measuring error and 497.9 counts as
    // a restart. A lead that grows never does.
    return clockLeadWhenJoined && relayClockLead < *clockLeadWhenJoined - restartedClockShift;
}

const Player* Rooms::FindPlayer(int actor) const {
    const auto found = std::ranges::find(Players(), actor, &Player::actor);
    return found == Players().end() ? nullptr : &*found;
}

const Player* Rooms::Other() const {
    for (const Player& player : Players()) {
        // Without a room Players is empty, so the loop never gets to read room.
        if (player.actor != room->actor) return &player;
    }
    return nullptr;
}

double Rooms::NetworkTime() const {
    // The steady clock plus the lead estimates the relay's clock: at 10 with a lead of 90, a room
    // created at 95 is 5 seconds old. The estimate can fall just before the creation, hence the
    // floor of 0.
    return room ? std::max(0.0, SteadySeconds() + relayClockLead - room->createdAt) : 0;
}

void Rooms::PublishFor(int actor, Properties changes) {
    if (FindPlayer(actor)) Write(wire::PlayerChange{actor, std::move(changes)});
}

void Rooms::PublishForRoom(Properties changes) { Write(wire::RoomChange{std::move(changes)}); }

// Also works while the seat is lost: the write shows here at once, waits in the outbox and leaves
// after a rejoin.
void Rooms::Write(wire::Change change) {
    if (!room) return;
    if (!wire::Allowed(change, room->actor, IsMasterClient())) {
        return Log::Warning("Not sent: a property or call that the arena's vocabulary does not allow");
    }
    Store(change);
    outbox->Add(std::move(change));
    SendDue();
}

// Other kinds of change leave the room as it is, and a change for a player who is no longer listed
// is dropped.
void Rooms::Store(const wire::Change& change) {
    if (const auto* roomChange = std::get_if<wire::RoomChange>(&change)) {
        room->properties.Merge(roomChange->changes);
    } else if (const auto* playerChange = std::get_if<wire::PlayerChange>(&change)) {
        const auto player = std::ranges::find(room->players, playerChange->actor, &Player::actor);
        if (player != room->players.end()) player->properties.Merge(playerChange->changes);
    }
}

void Rooms::Poll(double seconds) {
    pauseLeft -= seconds;
    if (state == State::Waiting && pauseLeft <= 0) Open();
    // The hold is checked again before each delivery, so a handler that brings it about leaves the
    // rest queued in order. Sending goes on regardless.
    while (!(holdWhile && holdWhile()) && DeliverNext()) {
    }
    SendDue();
}

void Rooms::SetNetwork(bool on) {
    network = on;
    if (on || !link) return;
    // This must come before Lose, which destroys the link: one that is not cut would still send
    // its queue and close the connection properly.
    link->Cut();
    Lose();
}

bool Rooms::ExpectsAnswer() const {
    const bool asked = state == State::Connecting || search || outbox->AwaitsPromptEcho();
    return link && asked && !link->HasArrivals() && SteadySeconds() - askedAt < promptAnswer;
}

void Rooms::Open() {
    // An attempt that cannot start ends like a lost connection, so listeners get OnDisconnected in
    // this case too.
    if (!server || !network) return Lose();
    link = std::make_unique<RelayLink>(*server);
    state = State::Connecting;
    shortestRoundTrip = INFINITY;
    pingedAt = SteadySeconds();
    // This ping doubles as the greeting, since its Pong is what makes the state Connected.
    Send(wire::Ping{pingedAt});
}

// Leaves room and outbox alone for a later rejoin. The state changes at once, but listeners hear
// of it through the queued notice.
void Rooms::Lose() {
    link.reset();
    state = State::Offline;
    seated = false;
    pauseLeft = retryPause;
    // A search for a new room outlasts the connection; a rejoin has to be asked for again.
    if (room) search.reset();
    notices.push_back(&RoomListener::OnDisconnected);
}

void Rooms::Send(const wire::Request& request, wire::Delivery delivery) {
    link->Send(request, delivery);
    askedAt = SteadySeconds();
}

void Rooms::SendDue() {
    if (!IsConnected()) return;
    const double now = SteadySeconds();
    if (now - pingedAt >= pingPeriod) {
        pingedAt = now;
        // Goes straight to the link, because Send would move askedAt and a routine ping would then
        // prolong the wait in ExpectsAnswer.
        link->Send(InRoom() ? wire::Ping{now, room->lastEvent, outbox->LastNumber()} : wire::Ping{now});
    }
    if (seated) SendWrites(false);
}

void Rooms::SendWrites(bool leaving) {
    while (const auto letter = outbox->NextToSend(SteadySeconds(), leaving))
        Send(letter->write, letter->delivery);
}

void Rooms::AskForMissedEvents() {
    // Asks once for each gap: with 7 as the last event, the arrival of 9 asks and that of 10 does
    // not. Once 8 has been taken in, a new gap asks again.
    if (std::exchange(gapAskedAfter, room->lastEvent) != room->lastEvent) Send(wire::Missed{room->lastEvent});
}

// Notices go first, then arrivals, and the end of the link last, so that replies received before a
// loss are still heard ahead of OnDisconnected. False means that nothing is left for now.
bool Rooms::DeliverNext() {
    if (!notices.empty()) {
        const auto notice = notices.front();
        notices.pop_front();
        Tell(notice);
        return true;
    }
    if (!link) return false;
    if (const auto arrival = link->Receive()) {
        std::visit([&](const auto& reply) { Receive(reply, arrival->time); }, arrival->reply);
        return true;
    }
    const bool ignored = state == State::Connecting && SteadySeconds() - pingedAt > longestGreeting;
    if (!link->HasEnded() && !ignored) return false;
    Lose();
    return true;
}

void Rooms::Receive(const wire::Pong& pong, double arrivedAt) {
    playersOnline = pong.playersOnline;
    // The fastest round trip leaves the least doubt about when the relay read its clock.
    const double roundTrip = arrivedAt - pong.pingSentAt;
    if (roundTrip >= 0 && roundTrip < shortestRoundTrip && std::isfinite(pong.time)) {
        shortestRoundTrip = roundTrip;
        // Assumes that the relay read its clock halfway: sent at 10.0, back at 10.2 and stamped
        // 50.0 gives 50.0 + 0.1 - 10.2, a lead of 39.9.
        relayClockLead = pong.time + roundTrip / 2 - arrivedAt;
    }
    // Reveals a lost event even when no later one follows to show the gap.
    if (InRoom() && pong.lastEvent > room->lastEvent) AskForMissedEvents();
    if (IsConnected()) return;

    state = State::Connected;
    if (!abandonedSeat.empty()) Send(wire::Leave{std::exchange(abandonedSeat, {})});
    if (search) Send(*search);
    Tell(&RoomListener::OnConnected);
}

void Rooms::Receive(const wire::Joined& joined, double arrivedAt) {
    if (!IsConnected() || !Answers(joined.search) || room) return;
    // An unsound room counts as a refusal. The search must still be set here, because the handling
    // of Refused reads it.
    if (!IsSound(joined)) return Receive(wire::Refused{joined.search}, arrivedAt);
    search.reset();
    room = joined;
    seated = true;
    clockLeadWhenJoined = relayClockLead;
    Tell(&RoomListener::OnJoinedRoom);
}

void Rooms::Receive(const wire::Rejoined& rejoined, double) {
    if (!IsConnected() || !Answers(rejoined.search) || !room) return;
    search.reset();
    seated = true;
    // Writes that were under way when the link was lost may not have arrived, so all unconfirmed
    // ones go out again.
    outbox->SendAgain();
    Tell(&RoomListener::OnRejoinedRoom);
}

void Rooms::Receive(const wire::Refused& refused, double) {
    if (!Answers(refused.search)) return;
    // Chosen before ForgetRoom, which clears both the room and the search that decide it.
    const auto failure = room                                            ? &RoomListener::OnRejoinFailed
                         : std::holds_alternative<wire::Create>(*search) ? &RoomListener::OnCreateRoomFailed
                                                                         : &RoomListener::OnJoinRandomFailed;
    ForgetRoom();
    Tell(failure);
}

void Rooms::Receive(const wire::Event& event, double) {
    // Events are applied strictly in sequence: after 7, another 7 is ignored, 8 is taken, and 9
    // asks for what is missing.
    if (!InRoom() || event.number <= room->lastEvent) return;
    if (event.number > room->lastEvent + 1) return AskForMissedEvents();
    room->lastEvent = event.number;
    if (event.author == room->actor) outbox->Confirm(event.write);

    if (std::holds_alternative<wire::PlayerEntered>(event.change)) {
        if (FindPlayer(event.author)) return;
        room->players.push_back({event.author});
        Tell(&RoomListener::OnPlayerEnteredRoom, Player{event.author});
    } else if (std::holds_alternative<wire::PlayerLeft>(event.change)) {
        Remove(event.author);
    } else if (std::holds_alternative<wire::PlayerDropped>(event.change)) {
        // A dropped player stays in the list of players and is only marked as away; PlayerLeft is
        // what removes the entry.
        if (FindPlayer(event.author) && !IsAway(event.author)) away.push_back(event.author);
    } else if (std::holds_alternative<wire::PlayerReturned>(event.change)) {
        std::erase(away, event.author);
    } else if (wire::Allowed(event.change, event.author, event.author == room->players.front().actor)) {
        // Say an event sets a room property to 1 while this device's write of 2 is unconfirmed:
        // the 1 is stored, the loop puts the 2 back, and Announce still reports the 1.
        Store(event.change);
        // This device's writes that are still on their way come later in the relay's order.
        for (const wire::Write& write : outbox->Unconfirmed()) Store(write.change);
        Announce(event.change, event.author);
    } else {
        Log::Warning("Dropped a property or call of player {} that the game cannot have sent", event.author);
    }
}

void Rooms::Receive(const wire::Missed&, double) { outbox->SendAgain(); }

// Listeners get copies of players, since one of them may leave the room before the next is told.
void Rooms::Announce(const wire::Change& change, int author) {
    if (const auto* call = std::get_if<RemoteCall>(&change)) {
        Tell(&RoomListener::OnRemoteCall, *call, author);
    } else if (const auto* roomChange = std::get_if<wire::RoomChange>(&change)) {
        Tell(&RoomListener::OnRoomPropertiesUpdate, roomChange->changes);
    } else if (const auto* playerChange = std::get_if<wire::PlayerChange>(&change)) {
        const Player* player = FindPlayer(playerChange->actor);
        if (player) Tell(&RoomListener::OnPlayerPropertiesUpdate, Player(*player), playerChange->changes);
    }
}

void Rooms::Remove(int actor) {
    const auto found = std::ranges::find(room->players, actor, &Player::actor);
    // The own player is never removed, which keeps the list from running empty and Me valid.
    if (found == room->players.end() || actor == room->actor) return;
    const Player gone = *found;
    std::erase(away, actor);
    const bool wasMaster = found == room->players.begin();
    room->players.erase(found);
    // The master is the first in the list, so when 1 leaves from 1, 2, 3 the role passes to 2. It
    // is copied before anyone is told, because a listener may leave the room, and for that reason
    // room is tested again below.
    const Player master = room->players.front();
    Tell(&RoomListener::OnPlayerLeftRoom, gone);
    if (wasMaster && room) Tell(&RoomListener::OnMasterClientSwitched, master);
}

}  // namespace online
