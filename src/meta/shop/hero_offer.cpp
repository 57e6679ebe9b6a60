/*
 * Turns entries of the shop file into offers with numeric id and price, and keeps the mark of a
 * purchase in the settings.
 */
#include "meta/shop/hero_offer.h"

#include "base/log.h"
#include "base/text.h"
#include "core/data/connect_data.h"
#include "engine/storage/settings.h"

using namespace UtilsLocal;

std::optional<HeroOffer> HeroOffer::From(const ItemClass::CharacterItem& entry) {
    const auto id = ParseInt(entry.ID), price = ParseInt(entry.Price);
    // The order matters: id and price are dereferenced only once they are known to have parsed. A
    // price of 0 is accepted.
    if (id && Cn->HasHero(*id) && price && *price >= 0) return HeroOffer{*id, *price, entry};
    Log::Warning("The shop leaves out \"{}\": id \"{}\", price \"{}\"", entry.Name, entry.ID, entry.Price);
    return std::nullopt;
}

bool HeroOffer::IsAffordable() const { return Settings::GetInt(COIN_ARENA) >= price; }

void MarkBoughtInShop(int heroId) { Settings::SetInt(Numbered(BUY_HERO_ARENA, heroId), 1); }

bool IsBoughtInShop(int heroId) {
    // Both are needed, because the mark is stored at buying and the unlock follows at claiming.
    return Settings::GetInt(Numbered(BUY_HERO_ARENA, heroId)) == 1 && Cn->Hero(heroId).IsUnlock;
}
