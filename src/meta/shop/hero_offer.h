#pragma once

#include <optional>

#include "core/data/records.h"

// A hero of the shop file, with its numbers read. The price is in arena coins.
struct HeroOffer {
    // Nothing, and a line in the log, for an entry that does not parse or names no hero.
    static std::optional<HeroOffer> From(const ItemClass::CharacterItem& entry);

    bool IsAffordable() const;

    int id = 0;
    int price = 0;
    ItemClass::CharacterItem entry;
};

void MarkBoughtInShop(int heroId);
// A purchase that was never claimed does not count: that hero is on sale again.
bool IsBoughtInShop(int heroId);
