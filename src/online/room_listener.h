#pragma once

#include <memory>

#include "wire/room_messages.h"

namespace online {

using wire::Player;
using wire::Properties;
using wire::RemoteCall;
using wire::RoomOptions;

// Hears what happens to the connection and the room, from Rooms::Listen until StopListening or its own end.
class RoomListener {
public:
    RoomListener() = default;
    RoomListener(const RoomListener&) = delete;
    virtual ~RoomListener() = default;

    void StopListening() { subscription.reset(); }

    virtual void OnConnected() {}
    // The connection was lost, or an attempt to make one failed.
    virtual void OnDisconnected() {}

    virtual void OnJoinedRoom() {}
    virtual void OnJoinRandomFailed() {}
    virtual void OnCreateRoomFailed() {}
    // The seat is taken again. What was missed follows, in its order.
    virtual void OnRejoinedRoom() {}
    virtual void OnRejoinFailed() {}
    virtual void OnLeftRoom() {}

    virtual void OnPlayerEnteredRoom(const Player&) {}
    virtual void OnPlayerLeftRoom(const Player&) {}
    virtual void OnMasterClientSwitched(const Player&) {}

    // These three come in the relay's order, the same on every device, the writer's included. Decide by the
    // changes: the local player's properties may already show a later write.
    virtual void OnPlayerPropertiesUpdate(const Player&, const Properties& /*changes*/) {}
    virtual void OnRoomPropertiesUpdate(const Properties& /*changes*/) {}
    virtual void OnRemoteCall(const RemoteCall&, int /*sender*/) {}

private:
    friend class Rooms;
    std::shared_ptr<RoomListener*> subscription;
};

}  // namespace online
