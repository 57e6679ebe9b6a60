/*
 * Starts from a save with negative counts and buys a hero upgrade and a booster pack. A purchase
 * has to give its full worth, so the count is treated as zero before it is added to.
 */
#include <gmock/gmock.h>

#include "core/data/connect_data.h"
#include "meta/boosters/booster_bar.h"
#include "support/game.h"

namespace {

using UtilsLocal::Cn;

// A save whose counts have gone below nothing pays for no debt.
TEST(DamagedSave, ANegativeCountSwallowsNoPurchase) {
    // The price is read in a launch of its own that ends here, before the game under test starts.
    const int upgradeGold = [] {
        const auto tables = Launch();
        return Cn->GetSkillHero(1, 2).GoldUpdate;
    }();
    {
        auto game = Launch({{"LevelLast", 3}, {"MaterialUpdate", -5}, {"SumCoins", upgradeGold}});
        game.Load("WorldMap").Run(1s).Tap("ButtonEvent.OnClickHero").Run(0.6s);
        game.Tap("DialogUpdatetHero.OnClickUpdate").Run(0.6s).Tap("DialogUpdateMoreHero.OnClickUpdate");
        EXPECT_EQ(Cn->Hero(1).LevelHero, 2);
        EXPECT_EQ(game.Stored<int>("SumCoins"), 0);
    }
    auto game =
        Launch({{"LevelLast", 20}, {"SumCoins", 210}, {"NumBooster4", -5}, {"UserNameArena", "Player"}});
    game.Load("MenuPVP", PlayMode::PVP).Run(1s).Tap("BoosterCard").Run(0.6s);
    game.Tap("Booster4").Run(0.6s).Tap("BuyPack1");
    // The pack holds three, so a debt carried along would leave -5 + 3 = -2.
    EXPECT_EQ(game.Stored<int>("NumBooster4"), 3);
    EXPECT_EQ(Cn->MyItem.BoosterSelect, 4);
}

}  // namespace
