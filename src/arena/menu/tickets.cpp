/*
 * Grants arena tickets and sells packs of them for gold. Two settings steer the grants: one marks
 * that the first was made, the other holds the moment of the latest. OnCreate must run before
 * OnStart, because the first grant stamps the current day and the daily check then adds nothing: a
 * newcomer starts with 5 tickets, not 7.
 */
#include "arena/menu/tickets.h"

#include "arena/menu/menu_pvp_manager.h"
#include "arena/menu/notices.h"
#include "core/analytics/analytics_manager.h"
#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "meta/missions/mission_controller.h"

using UtilsLocal::Cn;

namespace {

constexpr int firstTickets = 5, dailyTickets = 2;
constexpr auto firstGrantKey = "SetTicketArena";
constexpr auto lastGrantKey = "DateTimeTicketArena";

// Takes the new total, not the number to add, and stamps the moment that the daily check compares
// with.
void SetTicketsToday(int tickets) {
    Cn->MyItem.TicketArena = tickets;
    Cn->SaveUser();
    Settings::SetText(lastGrantKey, ToText(Device::Now()));
}

}  // namespace

ButtonTicketPVP::ButtonTicketPVP() : Singleton(UtilsLocal::TICKET_ARENA) {}

void ButtonTicketPVP::Describe(Schema<ButtonTicketPVP>& schema) {
    schema.Required("textTicketArena", &ButtonTicketPVP::label);
}

void ButtonTicketPVP::RunOnceTime() {
    if (Settings::GetInt(firstGrantKey) != 0) return;
    Settings::SetInt(firstGrantKey, 1);
    SetTicketsToday(firstTickets);
}

void ButtonTicketPVP::OnStart() {
    const std::string lastGrant = Settings::GetText(lastGrantKey);
    const auto moment = ParseDateTime(lastGrant);
    // However many days have passed, two tickets are added once: 3 become 5 after a week away. An
    // empty stamp grants nothing, while one that can't be parsed counts as another day and is
    // replaced by a readable one.
    if (!lastGrant.empty() && !(moment && SameDay(*moment, Device::Now())))
        SetTicketsToday(Cn->MyItem.TicketArena + dailyTickets);
    UpdateTicketArena();
}

void ItemTicketArena::Describe(Schema<ItemTicketArena>& schema) {
    schema.Required("NumValueText", &ItemTicketArena::NumValueText)
        .Required("NumCointText", &ItemTicketArena::NumCointText)
        .Required("numberTicket", &ItemTicketArena::numberTicket)
        .Required("numberGold", &ItemTicketArena::numberGold)
        .Handler("OnClickBuy", &ItemTicketArena::OnClickBuy);
}

void ItemTicketArena::OnStart() {
    NumValueText->SetText(numberTicket);
    NumCointText->SetText(numberGold);
}

void ItemTicketArena::OnClickBuy() {
    // Gold equal to the price is enough and leaves 0.
    if (Cn->MyItem.Gold < numberGold) return Audio::Play("Denied");
    Cn->MyItem.Gold -= numberGold;
    Cn->MyItem.TicketArena += numberTicket;
    // One save follows both changes, so the gold is never saved as spent without the tickets. The
    // counters come later because they read the stored value.
    Cn->SaveUser();

    Audio::Play("Purchase");
    ExitDialogOf(DialogBuyTicketArena::Instance());
    MenuPVPManager::UpdateButtonGold();
    MenuPVPManager::UpdateButtonTicket();
    MissionController::UpdateMissionGold();
    AnalyticsManager::GoldUseInWhere("buy_ticket_arena", std::to_string(numberGold));
}
