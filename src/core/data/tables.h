#pragma once

#include <vector>

#include "core/data/records.h"

class Data;

// Turn the files of resources/Json into rows. A value may be written as a number or as a text. A missing key,
// a value that does not parse, a negative price or an id out of order throws a DataError that names the file
// and the key.
namespace Tables {

std::vector<Booster> Boosters(const Data& file);
std::vector<Reward> ArenaRewards(const Data& file);
std::vector<CharacterDetail> Heroes(const Data& file);
std::vector<CharacterDetail> Upgrades(const Data& file);
std::vector<SpinDetail> Spins(const Data& file);
std::vector<ItemClass::CharacterItem> ShopHeroes(const Data& file);

// Each hero's skill has upgrade rows for every level from the first to its last.
void RequireUpgrades(const std::vector<CharacterDetail>& heroes, const Data& heroFile,
                     const std::vector<CharacterDetail>& upgrades, const Data& upgradeFile);

std::vector<MissionDaily> DailyMissions();

}  // namespace Tables
