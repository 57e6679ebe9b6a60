/*
 * Instantiates Components for the types of the arena menu in three file-local constants, grouped
 * as menu, tickets and notices.
 */
#include "arena/menu/dialog_login_pvp.h"
#include "arena/menu/menu_pvp_manager.h"
#include "arena/menu/notices.h"
#include "arena/menu/tickets.h"
#include "engine/scene/schema.h"

namespace {

const Components<ButtonPVPMode, MenuPVPManager, AvatarItemDefault, DialogLoginPVP> menu;
const Components<ButtonTicketPVP, ItemTicketArena> tickets;
const Components<DialogBuyTicketArena, DialogInternet, DialogPauseRank> notices;

}  // namespace
