/*
 * Drives the shop in a running game: buttons are tapped by path, time is advanced in steps, and
 * results are read from stored values, visible text and components. InShop, AskToBuy and
 * BeforeTheClaim build on one another, each leaving the game a step further into a purchase. They
 * return a Game, yet several tests drop that result and go on with their own variable, so copies
 * must refer to the same running game.
 */
#include <gmock/gmock.h>

#include "core/data/connect_data.h"
#include "core/data/load_data_json.h"
#include "core/dialogs/dialog_manager.h"
#include "core/events/delegate_manager.h"
#include "engine/anim/rig.h"
#include "meta/shop/dialog_detail_character.h"
#include "meta/shop/dialog_shop.h"
#include "meta/shop/shop_rows.h"
#include "meta/shop/show_player_animation.h"
#include "support/game.h"

namespace {

using UtilsLocal::Cn;

constexpr auto heroRow = "ShopItemCharacter.ButtonBuyCharacter";
constexpr auto claim = "DialogHandleBuyCharacter.ButtonClaim";

Game InShop(Game game) {
    game.LoadFixture(R"({"Screen": {"Canvas": {}, "QuitGame": {}, "children": {
        "Shop": {"extends": "Shop/Shop"}, "Toast": {"extends": "Gui/Toast"}}}})");
    ShowDialogOf(DialogShop::Instance());
    return game.Run(0.6s);
}

Game AskToBuy(Game game) {
    return game.Tap(heroRow).Run(0.6s).Tap("DialogDetailCharacter.ButtonBuy").Run(0.6s);
}

// Nothing is paid yet when this returns; the claim button is ready to be tapped.
Game BeforeTheClaim(int coins) {
    return AskToBuy(InShop(Launch({{"NumGoldArena", coins}})))
        .Tap("DialogHandleBuyCharacter.ButtonBuy")
        .Run(2.2s);
}

TEST(Shop, TheClaimTakesTheCoinsOnceAndHandsTheHeroOver) {
    auto game = BeforeTheClaim(600);
    EXPECT_FALSE(game.Shows<ShopItemCharacter>());
    EXPECT_EQ(game.Stored<int>("NumGoldArena"), 600);

    game.Tap(claim);
    // The price of 300 is taken at the claim: 600 - 300 = 300.
    EXPECT_EQ(game.Stored<int>("NumGoldArena"), 300);
    EXPECT_FALSE(game.Shows<DialogManager>());
    EXPECT_EQ(ManagerClickDialog::Instance().countClick, 0);

    // A relaunch shows that the purchase was saved and the row is off sale for good.
    InShop(game.Relaunch());
    EXPECT_EQ(Cn->Hero(8).IsUnlock, 1);
    EXPECT_FALSE(game.FindButton(heroRow));
    EXPECT_TRUE(game.Reads("New hero you bought in update hero"));
}

TEST(Shop, ThePriceMustBeCovered) {
    // One coin short of 300 is refused, while exactly 300 is enough and leaves 0.
    EXPECT_TRUE(AskToBuy(InShop(Launch({{"NumGoldArena", 299}}))).Reads("Don't enough Coin"));
    EXPECT_EQ(BeforeTheClaim(300).Tap(claim).Stored<int>("NumGoldArena"), 0);
}

TEST(Shop, AHeroThatWasNeverClaimedIsOnSaleAgain) {
    // The first pass abandons the purchase by a relaunch, the second by closing dialogs with
    // Escape.
    for (const bool byQuitting : {true, false}) {
        auto game = BeforeTheClaim(300);
        if (byQuitting)
            InShop(game.Relaunch());
        else
            game.Press("Escape").Run(0.6s).Press("Escape").Run(0.6s);
        EXPECT_EQ(game.Stored<int>("NumGoldArena"), 300);
        // With exactly 300 coins this second attempt works only if the first one took nothing.
        AskToBuy(game).Tap("DialogHandleBuyCharacter.ButtonBuy").Run(2.2s).Tap(claim);
        EXPECT_EQ(Cn->Hero(8).IsUnlock, 1);
    }
}

TEST(Shop, AnOwnedHeroIsNotSoldAgainWhateverTheSaveSaysOfItsPurchase) {
    // Hero 8 is in the owned list, but BuyHeroArena8 is not set. The list alone must take the row
    // off sale, although the coins would cover it.
    auto game = InShop(Launch({{"TblHeroUserSave", "1|1|1#8|1|1#"}, {"NumGoldArena", 300}}));
    EXPECT_FALSE(game.FindButton(heroRow));
}

TEST(Shop, TheVideoRowPaysGoldIntoTheHeader) {
    auto game = InShop(Launch({{"SumCoins", 23}})).Tap("GoldTab").Run(0.5s);
    game.Tap("ItemWatchAdGoldGem.ShowFreeVideo").Run(5.1s).Tap("Done");
    // The video adds 100 to the 23 stored coins.
    EXPECT_TRUE(game.Run(1s).Reads("123"));
}

TEST(Shop, TheDetailLeadsToTheGoldTabAndOnlyTheTabNotShownAnswers) {
    auto game = InShop(Launch()).Tap(heroRow).Run(0.6s).Tap("DialogDetailCharacter.CallShopGold").Run(0.3s);
    EXPECT_FALSE(game.Shows<DialogDetailCharacter>());
    EXPECT_TRUE(game.Shows<ItemWatchAdGoldGem>());

    const auto answers = [&](const char* tab) {
        const auto button = game.FindButton(tab);
        return button && button->enabled;
    };
    // Gold is shown first, so the pairs switch to heroes and back. That leaves the gold tab open,
    // and the reopening below has something to reset.
    for (const auto& [tap, shown] : {std::pair{"HeroTab", "GoldTab"}, {"GoldTab", "HeroTab"}}) {
        EXPECT_FALSE(answers(shown));
        game.Tap(tap).Run(0.3s);
        EXPECT_TRUE(answers(shown));
        EXPECT_FALSE(answers(tap));
    }
    game.Press("Escape").Run(0.6s);
    ShowDialogOf(DialogShop::Instance());
    EXPECT_TRUE(game.Run(0.6s).Shows<ShopItemCharacter>()) << "it opens on its heroes";
    EXPECT_TRUE(answers("GoldTab"));
}

TEST(Shop, AnEquipMarksTheRowOfABoughtHeroWithoutSelectingIt) {
    auto game = Launch({{"TblHeroUserSave", "1|1|1#8|1|1#"}, {"BuyHeroArena8", 1}});
    game.LoadFixture(R"({"Screen": {"Canvas": {}, "children": {"Row": {"extends": "Shop/HeroRow"}}}})");
    game.The<ShopItemCharacter>().SetContent({.id = 8});
    // Equipping 8 marks the row, equipping 1 must clear the mark again; HeroSelect stays 1 both
    // times.
    for (const int hero : {8, 1}) {
        DelegateManager::Instance().EquippedCharacterSuccessed(hero);
        EXPECT_EQ(game.Frames(1).Reads("Equipped"), hero == 8);
        EXPECT_EQ(Cn->MyItem.HeroSelect, 1);
    }
}

TEST(HomeScreen, ItsHeroesAttackNowAndThen) {
    auto game = Launch();
    const Rig& fox = FindObject("Fenn/Body")->Get<Rig>();
    // The waits add up: idle at 3.9 seconds, attacking at 4.1, idle at 4.9 and attacking again at
    // 8.9.
    for (const auto& [wait, clip] :
         {std::pair{3.9s, "Idle"}, {0.2s, "Attack"}, {0.8s, "Idle"}, {4.0s, "Attack"}}) {
        game.Run(wait);
        EXPECT_EQ(fox.Playing(), clip);
    }
}

TEST(Shop, RowsAreBuiltOnceAndThoseThatDoNotParseAreLeftOut) {
    auto game = Launch();
    // None of these four entries may add a row to the one already on sale.
    for (const auto& [id, price] : {std::pair{"7", "cheap"}, {"seven", "10"}, {"9", "10"}, {"7", "-10"}})
        LoadDataJson::characterShopList.push_back({.ID = id, .Price = price});
    // Rows built at each switch would show up as duplicates in the counts below.
    InShop(game).Tap("GoldTab").Tap("HeroTab").Tap("GoldTab");
    EXPECT_EQ(FindAll<ShopItemCharacter>().size(), 1);
    EXPECT_EQ(FindAll<ItemWatchAdGoldGem>().size(), 1);
    EXPECT_TRUE(game.FindButton("ItemWatchAdGoldGem.ShowFreeVideo"));
    // The hero row still exists, but its tab is hidden, so its button is not found.
    EXPECT_FALSE(game.FindButton(heroRow));
}

}  // namespace
