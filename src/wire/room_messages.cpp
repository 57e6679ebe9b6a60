/*
 * Decides which changes a player may ask for, by handing each kind to its list in the vocabulary,
 * and picks out the changes that hold nothing but a position.
 */
#include "wire/room_messages.h"

#include "wire/vocabulary.h"

namespace wire {

bool Allowed(const Change& change, int author, bool authorIsMaster) {
    if (const auto* player = std::get_if<PlayerChange>(&change)) {
        return player->actor == author ? AllowedForOneself(player->changes)
                                       : AllowedForAnother(player->changes);
    }
    if (const auto* room = std::get_if<RoomChange>(&change)) {
        return authorIsMaster && AllowedForRoom(room->changes);
    }
    if (const auto* call = std::get_if<RemoteCall>(&change)) return AllowedCall(*call, author);
    // Of the other kinds only RoomClosed may be asked for, and by any player; entering, leaving,
    // dropping and returning are refused.
    return std::holds_alternative<RoomClosed>(change);
}

bool IsPositionOnly(const Change& change) {
    const auto* player = std::get_if<PlayerChange>(&change);
    return player && player->changes.size() == 1 && player->changes.Has(playerPosition);
}

}  // namespace wire
