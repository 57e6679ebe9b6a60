/*
 * Turns a prize into what the rest of the game needs: a picture, a name, a change to the profile
 * and a line of text for storage. A table number becomes a Prize through FromTable, can be stored
 * and restored through ToText and FromText, and reaches the profile in Pay.
 */
#include "meta/wheel/prize.h"

#include <fmt/format.h>

#include <sstream>

#include "arena/menu/tickets.h"
#include "core/data/connect_data.h"
#include "engine/scene/reading.h"
#include "meta/counters/counters.h"

using UtilsLocal::Cn;

Prize Prize::FromTable(TypeRward type, int value) {
    // For a booster the number is its id: 3 means one piece of booster 3, while 500 for Gold means
    // an amount of 500 with boosterId 0.
    return type == TypeRward::Booster ? Prize{type, 1, value} : Prize{type, value};
}

Sprite Prize::Icon() const {
    switch (type) {
        case TypeRward::Gold: return Sprite::Named("IconGold");
        case TypeRward::Ticket: return Sprite::Named("IconTicket");
        case TypeRward::Booster: return Sprite::Named(Numbered("booster", boosterId));
        case TypeRward::MeterialPet: return Sprite::Named("IconMeterialPet");
        case TypeRward::MeteriallHero: return Sprite::Named("IconMeterialHero");
        case TypeRward::NumSpin: return Sprite::Named("IconNumSpin");
    }
    return {};
}

std::string Prize::Name() const {
    switch (type) {
        case TypeRward::Gold: return "Gold";
        case TypeRward::Ticket: return "Arena ticket";
        case TypeRward::MeterialPet: return "Pet treat";
        case TypeRward::MeteriallHero: return "Quills";
        case TypeRward::NumSpin: return "Free spin";
        case TypeRward::Booster: break;
    }
    // An id that the table lacks falls back to the plain word.
    const auto booster = std::ranges::find(Cn->TblBoosters, boosterId, &Booster::Id);
    return booster == Cn->TblBoosters.end() ? "Booster" : booster->Name;
}

void Prize::Pay(int multiplier) const {
    MyProfile& profile = Cn->MyItem;
    const int amount = count * multiplier;
    switch (type) {
        case TypeRward::Gold: profile.Gold += amount; break;
        case TypeRward::Ticket: profile.TicketArena += amount; break;
        case TypeRward::Booster: Cn->UpdateBooster(boosterId, amount); break;
        case TypeRward::MeteriallHero: profile.MaterialUpdateHero += amount; break;
        case TypeRward::NumSpin: profile.FreeRound += amount; break;
        case TypeRward::MeterialPet: break;  // there are no pets to spend it on
    }
    Cn->SaveUser();
    Cn->SaveSpin();
    if (type == TypeRward::Gold) ButtonGold::UpdateAll();
    if (type == TypeRward::Ticket && ButtonTicketPVP::Existing())
        ButtonTicketPVP::Instance().UpdateTicketArena();
    if (type == TypeRward::MeteriallHero) ButtonMaterials::UpdateAll();
}

// The type is stored as its position in TypeRward: one piece of booster 3 becomes "2 1 3".
// Reordering the enum would change the meaning of prizes already stored.
std::string Prize::ToText() const { return fmt::format("{} {} {}", int(type), count, boosterId); }

std::optional<Prize> Prize::FromText(std::string_view text) {
    int type = 0;
    Prize prize;
    std::istringstream fields{std::string(text)};
    // Empty text, a missing field or a type outside 0 to 5 yields no prize; the cast below relies
    // on that range.
    if (!(fields >> type >> prize.count >> prize.boosterId) || type < 0 || type > int(TypeRward::NumSpin))
        return std::nullopt;
    prize.type = TypeRward(type);
    return prize;
}

void Read(const Data& data, TypeRward& type) {
    // The names must stay in the order of the enum, as the position of the match becomes the type.
    type =
        TypeRward(ReadChoice(data, {"Gold", "Ticket", "Booster", "MeterialPet", "MeteriallHero", "NumSpin"}));
}
