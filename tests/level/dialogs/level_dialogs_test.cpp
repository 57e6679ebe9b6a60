/*
 * Drives the dialogs that end or interrupt a level, from revive and pause to victory, boss gift
 * and the paid skip of a boss, and checks the gold, scene and controls they leave behind. The
 * tests enter a room, raise pickups or the end of the level as events, and tap buttons by name.
 * Stored values then show what was paid, since gold collected in a level and gold in store must be
 * reckoned together exactly once.
 */
#include <gtest/gtest.h>

#include "engine/anim/rig.h"
#include "engine/audio/audio_output.h"
#include "engine/ui/image.h"
#include "kit/character/character.h"
#include "kit/health/health.h"
#include "kit/level/check_point.h"
#include "kit/level/level_manager.h"
#include "level/dialogs/button_completelevel.h"
#include "level/dialogs/dialog_fail.h"
#include "level/dialogs/dialog_gift.h"
#include "level/dialogs/dialog_pause.h"
#include "level/dialogs/dialog_revive_player.h"
#include "level/dialogs/level_selector.h"
#include "level/flow/game_manager_custom.h"
#include "support/game.h"
#include "world/bosses/boss.h"
#include "world/bosses/boss_challenge60.h"

namespace {

// An interstitial would cover what follows a level: make it one in a million.
Game WithoutAds(StoredValues stored = {}) {
    stored.emplace_back("RandomAdsPopup", "1000000");
    return Launch(stored);
}

// Ends the level by its event, with no walk to the exit, and allows 2 s for the dialog to open.
Game& Win(Game& game) {
    Raise(LevelEvent{LevelEventType::LevelEnd});
    return game.Run(2s);
}

void Collect(ItemsType type, int count) { Raise(GameItemsEvent{type, count}); }

// A restart leads to a scene of the same name, so two frames pass first; otherwise the old scene
// would satisfy the check at once.
bool Reaches(Game& game, const std::string& scene) {
    return game.Frames(2).RunUntil([&] { return game.Scene() == scene; });
}

bool HeroWalks(Game& game) {
    const float from = game.Hero().Position().x;
    return game.Press("Right", 0.3s).Hero().Position().x > from + 1;
}

}  // namespace

TEST(Revive, EachPaidReviveCostsFiftyMoreAndTheFourthDeathFails) {
    auto game = WithoutAds({{"SumCoins", 1000}}).InRoom();
    // The prices are 100, 150 and 200. The 550 left would still cover a fourth at 250, so the
    // number of revives sets the limit, not the gold.
    for (int goldLeft : {900, 750, 550}) {
        game.Die().Tap("DialogRevivePlayer.ButtonReviveByGold").Run(3s);
        EXPECT_EQ(game.Stored<int>("SumCoins"), goldLeft);
        EXPECT_TRUE(HeroWalks(game));
    }
    EXPECT_TRUE(game.Die().Shows<DialogFail>());
}

// The hero stays unseen until it stands at the checkpoint again; meanwhile its likeness gathers there.
TEST(Revive, ItsTwoSecondsShowTheHeroComingBackAndItsHealthFillingUp) {
    auto game = WithoutAds({{"SumCoins", 1000}, {"HeroSelect", 3}}).InRoom();
    const Vec2 checkpoint = LevelManager::Instance().currentCheckPoint->SpawnPosition();
    // Counts visible figures of the chosen hero near the checkpoint that have no Character above
    // them, which leaves out the hero itself.
    const auto likenesses = [&] {
        return std::ranges::count_if(FindAll<Rig>(), [&](const Rig* rig) {
            const SceneObject& shown = rig->Object();
            return shown.IsActive() && shown.WorldOpacity() > 0.5f && rig->Model().Name() == "Hero3" &&
                   glm::distance(shown.Position(), checkpoint) < 2 && !shown.FindInParents<Character>();
        });
    };
    const Image& health = FindObject("Health/Fill")->Get<Image>();
    // The first look comes 1.2 s into the two seconds, the second at 2.7 s, when the revival is
    // over.
    game.Place({30, 1}).Die().Tap("DialogRevivePlayer.ButtonReviveByGold").Run(1.2s);
    EXPECT_EQ(likenesses(), 1);
    EXPECT_GT(health.fillAmount, 0.5f);
    game.Run(1.5s);
    EXPECT_EQ(likenesses(), 0) << "the hero itself stands there now";
    EXPECT_EQ(health.fillAmount, 1);
    EXPECT_NEAR(game.Hero().Position().x, checkpoint.x, 0.5f);
}

TEST(Revive, TheLevelsCoinsCountTowardsThePriceOnce) {
    auto game = WithoutAds({{"SumCoins", 89}}).InRoom();
    // 89 and 10 make 99, one short of the price, so the dialog stays. With 21 more the sum is 120,
    // and 20 remain; paying the level's 31 coins in again at the win would give 51.
    Collect(ItemsType::Coin, 10);
    EXPECT_TRUE(game.Die().Tap("DialogRevivePlayer.ButtonReviveByGold").Shows<DialogRevivePlayer>());

    Collect(ItemsType::Coin, 21);
    game.Tap("DialogRevivePlayer.ButtonReviveByGold").Run(3s);
    EXPECT_EQ(Win(game).Stored<int>("SumCoins"), 20);
}

TEST(Revive, TurningItDownAsksAgainAndThenFails) {
    auto game = WithoutAds().InRoom({}, "Level 3").Die();
    EXPECT_TRUE(
        game.Press("Escape").Run(1s).Tap("LostProgressDialog.ButtonX").Run(1s).Shows<DialogRevivePlayer>());
    game.Tap("Close").Run(1s).Tap("LostProgressDialog.ButtonYes").Run(1s);
    EXPECT_FALSE(game.Shows<DialogRevivePlayer>());
    EXPECT_TRUE(game.Reads("Level : 3"));
    EXPECT_TRUE(Reaches(game.Tap("LevelSelector.RestartLevel"), "Level 3"));
    EXPECT_FALSE(game.Hero().IsDead());
}

TEST(Pause, EveryWayOutGivesTheHeroBackItsControls) {
    auto game = WithoutAds().InRoom();
    for (const std::string key : {"P", "Escape", "Return"}) {
        EXPECT_TRUE(game.Tap("ButtonPause").Run(1s).Shows<DialogPause>());
        EXPECT_FALSE(HeroWalks(game));
        EXPECT_FALSE(game.Press(key, 0.2s).Shows<DialogPause>()) << key;
        EXPECT_TRUE(HeroWalks(game)) << key;
    }
    EXPECT_TRUE(Reaches(game.Press("Escape").Run(1s).Tap("LevelSelector.RestartLevel"), "Level 1"));
    EXPECT_TRUE(HeroWalks(game.Run(0.5s)));
    EXPECT_TRUE(Reaches(game.Press("P").Run(1s).Tap("LevelSelector.GoToLevel"), "WorldMap"));
    // The time scale belongs to no scene, so leaving for the map out of a pause has to set it
    // back.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Victory, RevealsEachStarAndTheCoinsAndThenLeadsOn) {
    for (const int stars : {0, 2, 3}) {
        auto game = WithoutAds({{"SumCoins", 500}}).InRoom();
        for (int star = 0; star < stars; ++star) Collect(ItemsType::Star, 1);
        Collect(ItemsType::Coin, 70);
        EXPECT_TRUE(Win(game).Reads("70"));
        EXPECT_EQ(game.Heard().TimesPlayed("StarPop"), stars);
        EXPECT_TRUE(Reaches(game.Tap("Next"), "WorldMap"));
    }
}

TEST(Victory, AGolemPaysItsMaterialsOnceAndCostsATicket) {
    auto game = WithoutAds({{"TicketChallenge", 2}}).InRoom({}, "BossChallenge", PlayMode::PlayBossChallenge);
    SceneObject& golem = SceneObject::Create("Golem");
    // Switched off before the component is added, the golem takes no part in the room and only
    // supplies its number of materials.
    golem.SetActive(false);
    golem.Add<BossChallenge60>().numberMaterials = 20;
    // The end is raised twice, yet the materials are paid once, 20 and not 40, and one of the two
    // tickets goes.
    EXPECT_EQ(Win(Win(game)).Stored<int>("MaterialUpdate"), 20);
    EXPECT_EQ(game.Stored<int>("TicketChallenge"), 1);
    EXPECT_FALSE(game.FindButton("LevelSelector.RestartLevel"));
    EXPECT_TRUE(Reaches(game.Tap("Next"), "WorldMap"));
}

TEST(BossGift, ShrinksWithEachWinAndIsPaidOnce) {
    auto game = WithoutAds();
    // Wins are counted for each level by itself: Level 40 gives 300, 150 and then 50, while the
    // first win of Level 20 in between gives its full 200.
    for (const auto& [scene, gift] :
         {std::pair{"Level 40", 300}, {"Level 40", 150}, {"Level 20", 200}, {"Level 40", 50}}) {
        const int before = game.InRoom({}, scene).Stored<int>("SumCoins");
        Collect(ItemsType::Coin, 10);
        // Claimed once directly and once by the tap; the second must add nothing.
        Win(game).The<DialogGift>().ButtonClaim();
        EXPECT_TRUE(Reaches(game.Tap("DialogGift.ButtonClaim"), "WorldMap"));
        EXPECT_EQ(game.Stored<int>("SumCoins"), before + gift);
    }
}

TEST(BossSkip, IsOfferedAfterFiveDeathsAndWinsTheLevelForItsPrice) {
    // One coin short of the price of 4500. The 10 coins collected later make 4509, which leaves 9.
    auto game = WithoutAds({{"SumCoins", 4499}, {"LevelLast", 60}});
    for (int deaths = 1; deaths <= 5; ++deaths) {
        game.InRoom({}, "Level 60").Die().Tap("Close").Run(1s).Tap("LostProgressDialog.ButtonYes").Run(1s);
        EXPECT_EQ(game.FindButton("ButtonCompletelevel.ShowContent").has_value(), deaths == 5);
    }
    game.Tap("ButtonCompletelevel.ShowContent").Run(1s).Tap("ButtonCompletelevel.ButtonClaim");
    EXPECT_EQ(game.Stored<int>("SumCoins"), 4499);

    Collect(ItemsType::Coin, 10);
    game.Tap("ButtonCompletelevel.ButtonX").Run(1s).Tap("ButtonCompletelevel.ShowContent").Run(1s);
    game.Tap("ButtonCompletelevel.ButtonClaim").Run(2s);
    EXPECT_EQ(game.Stored<int>("SumCoins"), 9);
    EXPECT_EQ(game.Stored<int>("LevelLast"), 61);
    EXPECT_TRUE(Reaches(game.Tap("Next"), "WorldMap"));
}

TEST(BossSkip, IsNotSoldForABossWhoHasFallenAfterAllAndTheWinComesOverEveryDialog) {
    auto game = WithoutAds({{"SumCoins", 4500}, {"LevelLast", 60}});
    game.InLevel(60);
    GameManagerCustom::numberDeadByBoss = 5;
    game.Die().Tap("Close").Run(1s).Tap("LostProgressDialog.ButtonYes").Run(1s);
    game.Tap("ButtonCompletelevel.ShowContent").Run(1s);
    // The boss falls while the offer is open. The gold, now 4900, would cover the price, so an
    // unchanged sum shows that the sale itself is refused.
    game.The<Boss>().Get<Health>().Damage(1000, nullptr, 0s, 0s);
    game.Tap("ButtonCompletelevel.ButtonClaim").Run(0.5s);
    EXPECT_EQ(game.Stored<int>("SumCoins"), 4500 + 400) << "the gift is stored as the boss falls";

    EXPECT_TRUE(game.RunUntil([&] { return game.Shows<DialogGift>(); }, 6s));
    EXPECT_FALSE(game.Shows<DialogFail>() || game.Shows<ButtonCompletelevel>());
    EXPECT_FALSE(game.Hero().IsDead());
    EXPECT_EQ(game.Stored<int>("SumCoins"), 4500 + 400) << "the gift, and no price";
}

TEST(LevelSelector, AVideoTakesTheInterstitialsPlaceOnlyAfterLevel40) {
    auto game = WithoutAds();
    const auto interstitialsIn300 = [&](const std::string& scene) {
        game.InRoom({}, scene).TakeAnalytics();
        for (int call = 0; call < 300; ++call) game.The<LevelSelector>().ShowRandomVideo();
        return std::ranges::count(game.TakeAnalytics(), "ads_popup_call_menu", &online::AnalyticsEvent::name);
    };
    EXPECT_EQ(interstitialsIn300("Level 40"), 300);
    // Level 41 gives up about one call in three to a video. The expected spread of 300 such draws
    // is near 8, so 25 either way leaves chance little room to fail the test.
    EXPECT_NEAR(interstitialsIn300("Level 41"), 200, 25);
}
