#pragma once

#include "engine/scene/component.h"
#include "online/rooms.h"

online::Rooms& ArenaRooms();

// Makes a component hear the room for as long as it exists, also while its pop-up is hidden.
class RoomMember : public online::RoomListener {
protected:
    RoomMember() { ArenaRooms().Listen(*this); }

    static const online::Properties& MyProperties() { return ArenaRooms().Me().properties; }
    static int MyActor() { return ArenaRooms().Me().actor; }
    static bool IsMe(int actor) { return actor == MyActor(); }
    static int PlayerCount() { return int(ArenaRooms().Players().size()); }
};
