/*
 * Holds the hero screen's rules for prices, stat gains and tile order, worked out from the
 * arguments alone.
 */
#include "meta/heroes/upgrade_rules.h"

#include <fmt/format.h>

UpgradePrice PriceOfUpgrade(const CharacterDetail& hero, int materialOwned) {
    if (materialOwned >= hero.MeterialUpdate) return {.PayMetarial = hero.MeterialUpdate};
    const int missing = hero.MeterialUpdate - materialOwned;
    // With 30 owned of 50 needed and a GoldUpdate of 1000, a piece costs 20 gold and the missing
    // 20 cost 400. The cast below drops any fraction.
    const float goldEach = float(hero.GoldUpdate) / float(hero.MeterialUpdate);
    return {.MissMaterial = missing, .PayGold = int(float(missing) * goldEach), .PayMetarial = materialOwned};
}

std::string ColorString(int gain) {
    return gain == 0 ? "" : fmt::format("<color=#00FF00FF> (+{})</color>", gain);
}

std::vector<int> TileOrder(std::span<const CharacterDetail> heroes, int selected, bool withLocked) {
    std::vector ids{selected};
    const auto append = [&](auto isListed) {
        for (const CharacterDetail& hero : heroes) {
            if (hero.IdHero != selected && isListed(hero)) ids.push_back(hero.IdHero);
        }
    };
    append([](const auto& hero) { return hero.IsUnlock; });
    // A locked hero with a PriceGoldArena is left out.
    if (withLocked) append([](const auto& hero) { return !hero.IsUnlock && hero.PriceGoldArena == 0; });
    return ids;
}
