#pragma once

#include "monkey/dice.h"
#include "online/rooms.h"

// The other player of an arena match. It gets the match going as the game would, and beyond that says
// whatever the relay lets through, at any moment.
class Rival : online::RoomListener {
public:
    Rival(const std::string& server, Dice& dice);

    void Frame();
    // Unless it is in a room with somebody.
    void Search();
    // Tells what it did.
    std::string_view Act();

private:
    void OnDisconnected() override;
    void OnJoinRandomFailed() override;
    void OnJoinedRoom() override;
    void OnPlayerPropertiesUpdate(const wire::Player& player, const wire::Properties& changes) override;

    void UseItem();

    online::Rooms rooms;
    Dice& dice;
};
