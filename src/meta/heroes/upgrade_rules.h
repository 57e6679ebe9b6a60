#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/data/records.h"

// What an upgrade takes from the player: material as far as it goes, and gold for the rest.
struct UpgradePrice {
    int MissMaterial = 0;
    int PayGold = 0;
    int PayMetarial = 0;
};

UpgradePrice PriceOfUpgrade(const CharacterDetail& hero, int materialOwned);

// A stat's gain in green, or nothing for none.
std::string ColorString(int gain);

// The ids of the hero screen's tiles: the selected hero, the others that are owned, then those sold for gold.
std::vector<int> TileOrder(std::span<const CharacterDetail> heroes, int selected, bool withLocked);
