#include <gmock/gmock.h>

#include "meta/shop/dialog_detail_character.h"
#include "meta/shop/shop_rows.h"
#include "meta/wheel/dialog_spin.h"
#include "support/game.h"

namespace {

// A control that stands deep in the game, the taps that reach it from the home screen, and what it does.
struct Errand {
    const char* what;
    std::vector<std::string> taps;
    std::string call;
    std::function<bool(const Game&)> isDone;
};

TEST(ReachedByInput, ControlsDeepInTheGameAreTappedFromTheHomeScreen) {
    // Far enough for the arena, the wheel and a time challenge, which asks for ten stars.
    const StoredValues seasoned{{"LevelLast", 13},       {"StarLevel1", 3}, {"StarLevel2", 3},
                                {"StarLevel3", 3},       {"StarLevel4", 3}, {"TutChallengeDone", 1},
                                {"UserNameArena", "Ann"}};
    const Errand errands[] = {
        {"the shop's hero detail leads to its gold tab",
         {"Play", "Arena", "OpenRanking", "OpenShop", "ShopItemCharacter.ButtonBuyCharacter"},
         "DialogDetailCharacter.CallShopGold",
         [](const Game& game) {
             return game.Shows<ItemWatchAdGoldGem>() && !game.Shows<DialogDetailCharacter>();
         }},
        {"a time challenge is left for the map",
         {"Play", "TimeChallenge", "ChallengenMenu.LoadLevelChallenge"},
         "ButtonDefinition.ButtonMenu",
         [](const Game& game) { return game.Scene() == "WorldMap"; }},
        {"the prize wheel closes",
         {"Play", "PrizeWheel"},
         "SpinController.OnClickButtonX",
         [](const Game& game) { return !game.Shows<DialogSpin>(); }},
    };
    for (const Errand& errand : errands) {
        auto game = Launch(seasoned);
        for (const std::string& tap : errand.taps) game.Tap(tap).Run(3s);
        const auto control = game.FindButton(errand.call);
        ASSERT_TRUE(control && control->enabled) << errand.what;
        EXPECT_TRUE(errand.isDone(game.Tap(errand.call).Run(3s))) << errand.what;
    }
}

}  // namespace
