/*
 * Follows boosters from locked slot to stock, choice and purchase, in the arena menu and on the
 * world map. Most tests open the bar through one helper and then tap as a player would, checking
 * the slot's picture, the selection in MyItem and the stored counts against one another.
 * Selecting, buying and unlocking share the same tap on a slot, and level and stock decide which
 * of them happens.
 */
#include <gmock/gmock.h>

#include "core/data/connect_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/boosters/booster_bar.h"
#include "meta/boosters/dialog_buy_booster.h"
#include "meta/boosters/dialog_unlock_booster.h"
#include "meta/map/dialog_quest.h"
#include "meta/map/world_map_manager.h"
#include "support/game.h"

namespace {

using UtilsLocal::Cn;

// Shown while booster 1 is the chosen one, so its presence tells of the selection.
constexpr auto stoneInfo = "Throw a stone at your rival.";

// Takes the values by copy and adds the player's name to them, then goes through the arena menu
// until the bar is open.
Game AtTheBar(StoredValues stored) {
    stored.emplace_back("UserNameArena", "Player");
    return Launch(stored).Load("MenuPVP", PlayMode::PVP).Run(1s).Tap("BoosterCard").Run(0.6s);
}

// Its state icon and its count.
std::string Slot(int id) {
    // Ids start at 1 and the list at 0. The lookup relies on the slots being found in the order of
    // their ids.
    SceneObject& slot = FindAll<BoosterDefinition>().at(id - 1)->Object();
    return slot.Child("State/Icon").Get<Image>().sprite.Name() + " " +
           slot.Child("Count").Get<Label>().Text();
}

TEST(BoosterBar, ASlotOpensAtItsLevelAndThenShowsItsStock) {
    // Booster 4 opens at level 15, so 14 is the last locked level, even with six in stock. A look
    // that ends in a space has an empty count.
    const std::tuple<int, int, const char*> cases[] = {
        {14, 6, "IconLock "}, {15, 6, "IconInfo 6"}, {15, 0, "IconAdd "}};
    for (const auto& [level, stock, look] : cases) {
        auto game = AtTheBar({{"LevelLast", level}, {"NumBooster4", stock}});
        EXPECT_EQ(Slot(4), look);
    }
}

TEST(BoosterBar, OneBoosterIsChosenAtATimeAndTheMenuShowsWhich) {
    // Level 11 is past the opening of the first two boosters, which therefore arrive with a stock
    // of 10.
    auto game = AtTheBar({{"LevelLast", 11}});
    game.Tap("Booster2").Tap("Booster1").Run(0.2s);
    EXPECT_EQ(Slot(1), "IconCheck ");
    EXPECT_EQ(Slot(2), "IconInfo 10");
    EXPECT_TRUE(game.Reads(stoneInfo));

    game.Tap("Close").Run(0.2s);
    EXPECT_FALSE(game.Reads("Pick one!"));
    EXPECT_EQ(game.The<ChosenBooster>().Object().Child("Shown/Chosen/Picture").Get<Image>().sprite.Name(),
              "booster1");

    // Another look at the ranking does not undo the choice. A second tap does.
    game.Tap("OpenRanking").Run(0.6s);
    EXPECT_EQ(Cn->MyItem.BoosterSelect, 1);
    game.Tap("Booster1").Run(0.2s);
    EXPECT_EQ(Cn->MyItem.BoosterSelect, 0);
    EXPECT_EQ(Slot(1), "IconInfo 10");
    EXPECT_FALSE(game.Reads(stoneInfo));
}

TEST(BoosterShop, APackCostsItsPriceAndBecomesTheChoice) {
    // 630 is exactly the price of the second pack, so the third, being dearer, has to be refused
    // and the purchase that follows leaves nothing.
    auto game = AtTheBar({{"LevelLast", 20}, {"SumCoins", 630}});
    game.Tap("Booster1").Tap("Booster4").Run(0.6s);
    EXPECT_TRUE(game.Reads("Buy Slow Potion"));
    // Tapping a booster that is out of stock opens the shop and drops the earlier choice before
    // anything has been bought.
    EXPECT_EQ(Cn->MyItem.BoosterSelect, 0);
    game.Tap("BuyPack3");
    EXPECT_EQ(game.Stored<int>("SumCoins"), 630);

    // Clears what was reported so far, so that the one report counted below belongs to the
    // purchase.
    game.TakeAnalytics();
    game.Tap("BuyPack2");
    EXPECT_FALSE(game.Shows<DialogBuyBooster>());
    EXPECT_EQ(Slot(4), "IconCheck ");
    EXPECT_EQ(Cn->MyItem.BoosterSelect, 4);
    EXPECT_EQ(game.TakeAnalytics().size(), 1u);

    game.Relaunch();
    EXPECT_EQ(Cn->MyItem.Gold, 0);
    EXPECT_EQ(Cn->MyItem.NumBooster(4), 10);
}

TEST(BoosterShop, TwoFingersAtOnceBuyOnePack) {
    auto game = AtTheBar({{"LevelLast", 20}, {"SumCoins", 1000}}).Tap("Booster4").Run(0.6s);
    // Both places are noted beforehand, because the first purchase closes the dialog and its
    // buttons are gone.
    const Vec2 small = game.FindButton("BuyPack1")->pixel, middle = game.FindButton("BuyPack2")->pixel;
    // Both fingers go down in one frame and come up in one frame, so the two taps are complete at
    // the same moment.
    for (const auto phase : {Touch::Phase::Down, Touch::Phase::Up})
        game.Finger(0, phase, small).Finger(1, phase, middle).Frames(1);
    // Just the small pack is paid for: 1000 - 210 = 790, with three potions.
    EXPECT_EQ(game.Stored<int>("SumCoins"), 790);
    EXPECT_EQ(game.Stored<int>("NumBooster4"), 3);
}

TEST(BoosterUnlock, ALockedSlotNamesItsLevelAndGivesNothing) {
    auto game = AtTheBar({{"LevelLast", 14}}).Tap("Booster4").Run(0.6s);
    game.Tap("DialogUnlockBooster.OnClickUnlock").Run(0.3s);
    EXPECT_TRUE(game.Reads("Unlock at level 15"));
    EXPECT_TRUE(game.Shows<DialogUnlockBooster>());
    EXPECT_EQ(game.Stored<int>("NumBooster4"), 0);
}

TEST(BoosterUnlock, TheMapHandsOutTheFirstStockOnceOverTheNextLevelsDialog) {
    // Level 15, at which booster 4 opens, is the one just won, and the flag set next makes the map
    // treat this visit as the return from that win.
    auto game = Launch({{"LevelLast", 16}, {"LevelSelect", 15}, {"SaveTimeLater", "2026-01-05T09:00:00"}});
    WorldMapManager::isWin = true;
    game.Load("WorldMap").Run(2s);
    EXPECT_TRUE(game.Reads("x5"));
    // The gift is not lost by closing its dialog with the key: the stock of 5 is still there after
    // the restart, and has not become 10.
    game.Press("Escape").Run(0.6s);
    EXPECT_FALSE(game.Shows<DialogUnlockBooster>());
    EXPECT_TRUE(game.Shows<DialogQuest>());

    // The stored click still names the booster.
    game.Relaunch().Load("WorldMap").Run(2s);
    EXPECT_FALSE(game.Shows<DialogUnlockBooster>());
    EXPECT_EQ(game.Stored<int>("NumBooster4"), 5);
}

TEST(BoosterUnlock, TheMapGivesTenOnceOfEachBoosterPassedEarlier) {
    auto game = Launch({{"LevelLast", 40}}).Load("WorldMap").Run(1.1s).Relaunch().Load("WorldMap").Run(1.1s);
    // Six boosters have opened by level 40 and hold 10, not 20, after the second visit. The last
    // three have not opened and stay at 0.
    EXPECT_THAT(Cn->MyItem.boosters, testing::ElementsAre(10, 10, 10, 10, 10, 10, 0, 0, 0));
}

}  // namespace
