#pragma once

#include "arena/network/room_member.h"
#include "engine/scene/singleton.h"

class Label;

// Shown while the connection is lost: it tries to get back into the room, and gives the match up when it
// cannot.
class DialogLostConnect : public Singleton<DialogLostConnect>, RoomMember {
public:
    static void Describe(Schema<DialogLostConnect>& schema);

    static inline bool& isLostConnect = GameWide(false);

    // Starts the countdown, unless it runs already.
    void Open();

    void OnCreate() override { isLostConnect = false; }
    void OnFrame() override;

private:
    void GiveUp();
    void OnRejoinedRoom() override;
    void OnRejoinFailed() override;

    Ref<Label> textReconnecting;
    Seconds timeReconnect{};
};
