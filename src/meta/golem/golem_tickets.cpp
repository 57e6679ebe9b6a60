/*
 * Keeps the golem challenge's tickets in the settings, beside a flag for the first grant and a
 * time stamp. Spending the last ticket writes the stamp, which lets RefillDaily fill the count on
 * another day.
 */
#include "meta/golem/golem_tickets.h"

#include "core/data/connect_data.h"
#include "engine/device/device.h"
#include "engine/storage/settings.h"

namespace {

constexpr auto grantedKey = "SetTicketChallenge";
constexpr auto stampKey = "DateTimeChallenge";

void Stamp() { Settings::SetText(stampKey, ToText(Device::Now())); }

}  // namespace

int GolemTickets::Left() { return Settings::GetInt(UtilsLocal::TicketChallenge); }

void GolemTickets::Fill() { Settings::SetInt(UtilsLocal::TicketChallenge, full); }

void GolemTickets::GrantOnce() {
    if (Settings::GetInt(grantedKey) != 0) return;
    Settings::SetInt(grantedKey, 1);
    Fill();
}

void GolemTickets::Spend() {
    if (Left() <= 0) return;
    Settings::SetInt(UtilsLocal::TicketChallenge, Left() - 1);
    StampIfOut();
}

void GolemTickets::StampIfOut() {
    if (Left() == 0) Stamp();
}

void GolemTickets::RefillDaily() {
    const std::string stamp = Settings::GetText(stampKey);
    const auto stamped = ParseDateTime(stamp);
    // An empty stamp means that the tickets have not run out yet. One that cannot be parsed leads
    // to a refill and is then replaced.
    if (stamp.empty() || (stamped && SameDay(*stamped, Device::Now()))) return;
    Fill();
    // The new stamp bars a second refill on the same day.
    Stamp();
}

bool GolemTickets::BuyRefill() {
    MyProfile& profile = UtilsLocal::Cn->MyItem;
    // Exactly 600 gold is enough.
    if (profile.Gold < refillPrice) return false;
    profile.Gold -= refillPrice;
    UtilsLocal::Cn->SaveUser();
    Fill();
    return true;
}
