/*
 * Checks the hero screen, from the rule for the upgrade price to buying, selecting and upgrading
 * heroes by taps. Cn holds the profile in memory while Stored reads what was saved, and the tests
 * look at both because a purchase or an upgrade has to reach each of them. Tiles are named after
 * their heroes, so TilesShowing can tell the order and state of the list.
 */
#include <gmock/gmock.h>

#include "core/data/connect_data.h"
#include "meta/heroes/dialog_update_more_hero.h"
#include "meta/heroes/dialog_updatet_hero.h"
#include "meta/heroes/hero_tiles.h"
#include "support/game.h"

namespace {

using namespace testing;
using UtilsLocal::Cn;

constexpr auto upgrade = "DialogUpdatetHero.OnClickUpdate";
constexpr auto buy = "DialogUpdatetHero.OnClickBuyHero";
constexpr auto payGold = "DialogUpdateMoreHero.OnClickUpdate";

Game OnHeroScreen(StoredValues stored) {
    stored.emplace_back("LevelLast", 3);
    return Launch(stored).Load("WorldMap").Run(1s).Tap("ButtonEvent.OnClickHero").Run(0.6s);
}

std::vector<std::string> TilesShowing(std::string_view child) {
    std::vector<std::string> names;
    // The names keep the order in which FindAll gives the tiles, and the test of the list order
    // relies on that.
    for (const auto* tile : FindAll<ItemSelectHeroUpdate>()) {
        if (tile->Object().Child(child).IsActive()) names.push_back(tile->Object().name);
    }
    return names;
}

TEST(UpgradePrice, GoldPaysForTheMissingShareRoundedDown) {
    const CharacterDetail hero{.MeterialUpdate = 21, .GoldUpdate = 351};
    EXPECT_THAT(PriceOfUpgrade(hero, 30), FieldsAre(0, 0, 21));
    EXPECT_THAT(PriceOfUpgrade(hero, 21), FieldsAre(0, 0, 21));
    // The fields are the missing material, the gold for it and the material taken. 7 of 21 are
    // missing, a third; the exact third of 351 is 117, and the expected 116 lies just below it, so
    // a change in the order or type of the arithmetic can break this line.
    EXPECT_THAT(PriceOfUpgrade(hero, 14), FieldsAre(7, 116, 14));
}

TEST(HeroScreen, ListsTheSelectedTheOwnedAndThenThoseSoldForGold) {
    // Each entry begins with the hero's number and level and ends with a #. Hero 6 is selected and
    // leads, 1 and 3 are owned, and the rest follow by number.
    auto game = OnHeroScreen({{"TblHeroUserSave", "1|1|1#3|2|1#6|1|1#"}, {"HeroSelect", 6}});
    EXPECT_THAT(TilesShowing("Avatar"),
                ElementsAre("Hero6", "Hero1", "Hero3", "Hero2", "Hero4", "Hero5", "Hero7"));

    EXPECT_TRUE(game.Tap("Hero3").Reads("Level: 2/10"));
    EXPECT_EQ(Cn->MyItem.Hp, Cn->Hero(3).Hp);
    EXPECT_TRUE(game.Tap("Hero2").Reads("Bramble the Badger"));
    EXPECT_EQ(game.Stored<int>("HeroSelect"), 3) << "a hero that is not owned can only be looked at";

    EXPECT_FALSE(game.Press("Escape").Shows<DialogUpdatetHero>());
    EXPECT_TRUE(game.Tap("ButtonEvent.OnClickHero").Run(0.6s).Reads("Clover the Rabbit"));
    // Seven tiles after reopening mean that the list was not built twice.
    EXPECT_THAT(TilesShowing("Avatar"), AllOf(SizeIs(7), Contains("Hero3")));
}

TEST(HeroScreen, ABoughtHeroIsPaidOnceSelectedAndKept) {
    auto game = OnHeroScreen({{"SumCoins", 7999}});
    EXPECT_EQ(game.Tap("Hero3").Tap(buy).Stored<int>("SumCoins"), 7999);

    game.Tap("Hero2").Tap(buy).Frames(2);
    game.The<DialogUpdatetHero>().OnClickBuyHero();
    // 7999 less the price of 5000, taken once although the method ran twice.
    EXPECT_TRUE(game.Reads("2999"));
    EXPECT_THAT(TilesShowing("State"), Not(Contains("Hero1"))) << "two heroes are ticked";

    game.Relaunch();
    EXPECT_EQ(std::tie(Cn->MyItem.Gold, Cn->MyItem.HeroSelect, Cn->Hero(2).IsUnlock), std::tuple(2999, 2, 1));
}

TEST(HeroScreen, ADoubleTapOnBuyPaysForNoUpgrade) {
    auto game = OnHeroScreen({{"SumCoins", 100'000}, {"MaterialUpdate", 100}});
    // The pixel is kept because the upgrade button later answers at the same place. Dragging from
    // a point to itself taps whatever is there, which a tap by name could not do.
    const Vec2 button = game.Tap("Hero2").FindButton(buy)->pixel;
    game.Tap(buy).Run(0.1s).Drag(button, button, 0.05s);
    EXPECT_EQ(game.Stored<int>("MaterialUpdate"), 100);
    game.Run(0.5s).Drag(button, button, 0.05s);
    EXPECT_EQ(Cn->Hero(2).LevelHero, 2);
}

TEST(HeroScreen, TheBadgeFollowsTheLastHeroOnSaleOrAnUpgradeOfTheArenaHero) {
    auto game = OnHeroScreen({{"SumCoins", 100'000}});
    const SceneObject& badge = *FindObject("Heroes/Badge");
    EXPECT_TRUE(badge.IsActive());

    // One gold less than hero 7 costs is enough to put the badge out.
    Cn->MyItem.Gold = Cn->Hero(7).PriceGold - 1;
    game.Press("Escape");
    EXPECT_FALSE(badge.IsActive());

    // Without gold nobody can be bought, so the badge has to come from an upgrade paid with
    // material.
    game.Set("TblHeroUserSave", "1|1|1#8|1|1#").Set("SumCoins", 0).Set("MaterialUpdate", 1000);
    game.Relaunch().Load("WorldMap");
    EXPECT_TRUE(FindObject("Heroes/Badge")->IsActive());
}

TEST(HeroScreen, TheLastUpgradeReachesTheProfileAndEndsTheOffers) {
    auto game = OnHeroScreen({{"TblHeroUserSave", "1|9|1#"}, {"MaterialUpdate", 440}, {"SumCoins", 5}});
    game.Tap(upgrade);
    // The button goes at once, before the effect ends and the new level can be read, so no second
    // tap gets in.
    EXPECT_FALSE(game.FindButton(upgrade));

    EXPECT_TRUE(game.Run(3.2s).Reads("Level: 10/10"));
    EXPECT_TRUE(game.Reads("Max level"));
    EXPECT_FALSE(game.FindButton(upgrade));
    EXPECT_EQ(Cn->MyItem.Damage, Cn->GetSkillHero(1, 10).Damage);
    EXPECT_EQ(game.Stored<int>("MaterialUpdate"), 0);
    EXPECT_EQ(game.Stored<int>("SumCoins"), 5);
}

TEST(HeroScreen, MissingMaterialCostsGoldIfThereIsEnough) {
    // The 4 pieces of material do not cover the upgrade, and gold pays for the rest: 275 is
    // exactly enough, while 274 changes nothing and leaves the dialog open.
    for (const auto& [gold, goldLeft, materialLeft, level] : {std::tuple{274, 274, 4, 1}, {275, 0, 0, 2}}) {
        auto game = OnHeroScreen({{"MaterialUpdate", 4}, {"SumCoins", gold}});
        game.Tap(upgrade).Run(0.6s).Tap(payGold);
        EXPECT_EQ(game.Shows<DialogUpdateMoreHero>(), level == 1);
        EXPECT_EQ(game.Stored<int>("SumCoins"), goldLeft);
        EXPECT_EQ(game.Stored<int>("MaterialUpdate"), materialLeft);
        EXPECT_EQ(Cn->Hero(1).LevelHero, level);
    }
}

TEST(HeroScreen, ClosingDuringTheEffectLosesNothing) {
    auto game = OnHeroScreen({{"MaterialUpdate", 50}});
    game.Tap(upgrade).Tap("DialogManager.ExitDialog");
    // The new values are in the profile as soon as the button is tapped, not when the effect ends.
    EXPECT_EQ(Cn->MyItem.Hp, Cn->GetSkillHero(1, 2).Hp);

    game.Tap("ButtonEvent.OnClickHero").Run(0.6s).Tap(upgrade);
    EXPECT_EQ(Cn->Hero(1).LevelHero, 3);
    EXPECT_EQ(game.Stored<int>("MaterialUpdate"), 0);
}

}  // namespace
