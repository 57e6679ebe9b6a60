#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "online/room_listener.h"
#include "wire/delivery.h"
#include "wire/server_address.h"
#include "wire/vocabulary.h"

namespace online {

class RelayLink;
class Outbox;

// The arena's connection: finds a room, and shares properties and calls with its players. Every operation
// may be asked for in any state, and does nothing where it has no meaning.
//
//     rooms.Publish({{wire::playerLives, 7.5f}});
//     rooms.Call(wire::posion, rooms.Me().actor, damage);
//     float x = rooms.Other()->properties.Get(wire::playerPosition);
class Rooms {
public:
    explicit Rooms(std::optional<wire::ServerAddress> server);
    // Leaves the room, so that the other player does not wait for a return.
    ~Rooms();

    void Listen(RoomListener& listener);

    // Gives up a room that was lost with the last connection. After a failure the next attempt waits a
    // second, so both of these can be called from OnDisconnected.
    void Connect();
    void ReconnectAndRejoin();
    bool IsConnected() const { return state == State::Connected; }
    int PlayersOnline() const { return playersOnline; }

    // Both leave the present room, and wait for the connection when it is still being made. Two players who
    // search at the same moment still meet: a room opened since the search failed is joined instead.
    void JoinRandomRoom();
    void CreateRoom(RoomOptions options);
    // Nobody else can find or join it from now on.
    void CloseRoom();
    // Also calls off a search.
    void LeaveRoom();

    // False while the connection is lost. The room stays readable then, and writes wait for the rejoin.
    bool InRoom() const { return room && seated; }
    // By actor number, with those who have dropped and may return. Empty outside a room.
    const std::vector<Player>& Players() const;
    // Actor 0 without properties outside a room.
    const Player& Me() const;
    const Player* Other() const;
    const Player* FindPlayer(int actor) const;
    // The relay has lost that player's connection, and keeps the seat for a return. This player's own shows
    // while what it missed is told again.
    bool IsAway(int actor) const { return std::ranges::count(away, actor) > 0; }
    bool IsMasterClient() const;
    // The relay's clock has started again since the last room was joined: it has lost all of its rooms.
    bool HasRelayRestarted() const;
    const Properties& RoomProperties() const;
    // Seconds since the room was created, the same on every device. It follows real time, not frames.
    double NetworkTime() const;

    // A write is readable here at once. The position alone may be published every frame: it travels twenty
    // times a second. What wire/vocabulary.h does not allow is dropped and logged.
    void Publish(Properties changes) { PublishFor(Me().actor, std::move(changes)); }
    void PublishFor(int actor, Properties changes);
    void PublishForRoom(Properties changes);
    template <class... Arguments>
    void Call(const wire::CallKey<Arguments...>& key, std::type_identity_t<Arguments>... arguments) {
        Write(RemoteCall{std::string(key.name), {arguments...}});
    }

    // Nothing is delivered while this holds: the game sets it to "a scene is loading".
    std::function<bool()> holdWhile;

    void Poll(double seconds);
    void SetNetwork(bool on);
    // Whether something was asked of the relay a moment ago that it has not answered yet.
    bool ExpectsAnswer() const;

private:
    enum class State { Offline, Waiting, Connecting, Connected };

    void Open();
    void Lose();
    void Send(const wire::Request& request, wire::Delivery delivery = wire::Delivery::Sure);
    void SendDue();
    void SendWrites(bool leaving);
    void AskForMissedEvents();
    void Search(wire::Request request);
    bool Answers(uint32_t searchNumber) const { return search && searchNumber == searches; }
    void ForgetRoom();
    void Write(wire::Change change);
    void Store(const wire::Change& change);

    bool DeliverNext();
    void Receive(const wire::Pong& pong, double arrivedAt);
    void Receive(const wire::Joined& joined, double);
    void Receive(const wire::Rejoined& rejoined, double);
    void Receive(const wire::Refused& refused, double);
    void Receive(const wire::Event& event, double);
    void Receive(const wire::Missed&, double);
    void Announce(const wire::Change& change, int author);
    void Remove(int actor);

    template <class Handler, class... Arguments>
    void Tell(Handler handler, const Arguments&... arguments);

    std::optional<wire::ServerAddress> server;
    bool network = true;
    State state = State::Offline;
    std::unique_ptr<RelayLink> link;
    double pauseLeft = 0;
    double askedAt = 0;
    double pingedAt = 0;
    double shortestRoundTrip = 0;
    double relayClockLead = 0;
    std::optional<double> clockLeadWhenJoined;
    int playersOnline = 0;

    std::optional<wire::Request> search;
    uint32_t searches = 0;
    std::optional<wire::Joined> room;
    bool seated = false;
    std::optional<uint32_t> gapAskedAfter;
    std::vector<int> away;
    std::string abandonedSeat;
    std::unique_ptr<Outbox> outbox;

    std::deque<void (RoomListener::*)()> notices;
    std::vector<std::weak_ptr<RoomListener*>> listeners;
};

}  // namespace online
