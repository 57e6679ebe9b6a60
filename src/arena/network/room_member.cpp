/*
 * Looks up the current services' rooms anew on each call.
 */
#include "arena/network/room_member.h"

#include "online/services.h"

online::Rooms& ArenaRooms() { return online::Services::Current().rooms; }
