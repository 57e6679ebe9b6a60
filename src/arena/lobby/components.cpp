/*
 * Lists the lobby's two component types in one static object.
 */
#include "arena/lobby/lobby_manager_pvp.h"
#include "arena/lobby/player_info_lobby.h"
#include "engine/scene/schema.h"

namespace {

const Components<LobbyManagerPVP, PlayerInfoLobby> lobby;

}  // namespace
