/*
 * Puts pickups and zones on top of the hero and checks what they count, change and undo. Effects
 * with a limit in distance or time are probed just inside and just outside it. Some state belongs
 * to the level and starts afresh with a new room, while Coin::Speed is static and is carried from
 * one room into the next.
 */
#include <gmock/gmock.h>

#include "engine/scene/find.h"
#include "kit/character/character_controller.h"
#include "kit/health/health.h"
#include "kit/level/game_manager.h"
#include "level/pickups/collectibles.h"
#include "level/pickups/power_ups.h"
#include "support/game.h"

namespace {

// Spawning at the hero's position makes the contact certain without walking, and two frames let it
// be noticed.
void Take(Game& game, const Template& pickup) {
    game.Spawn(pickup, game.Hero().Position());
    game.Frames(2);
}

// Ten taps within about a second. With the limit on jumps most of them do nothing in the air, so
// the height gained tells whether the propeller is on.
float HeightAfterTenJumps(Game& game) {
    const float start = game.Hero().Position().y;
    for (int jump = 0; jump < 10; ++jump) game.Press("Space", 0.1s);
    return game.Hero().Position().y - start;
}

TEST(Pickups, AreCountedOnceWithTheirSoundAndTheNextLevelStartsAfresh) {
    auto game = Launch().InRoom();
    for (const char* pickup : {"Coin", "Coin", "Star", "Sword"}) Take(game, std::string("Pickups/") + pickup);
    // Asks for the instance on every call, because the counters are read again after a new room
    // has been entered.
    const auto counters = [] {
        const GameManager& level = GameManager::Instance();
        return std::tuple{level.Coins, level.Stars, level.Swords};
    };
    game.Run(1s);
    // Two coins of 10 make 20, and the sword comes on top of the three a level starts with.
    EXPECT_EQ(counters(), std::tuple(20, 1, 4));
    EXPECT_EQ(game.Heard().TimesPlayed("SwordPickup"), 1);
    game.InRoom();
    EXPECT_EQ(counters(), std::tuple(0, 0, 3));
}

TEST(Pickups, TheMagnetPullsFromSixUnitsUntilTheEndOfItsStretch) {
    auto game = Launch().InRoom();
    const Vec2 hero = game.Hero().Position();
    // The two coins lie on either side of the six units, so with the magnet just the first may
    // arrive and the count stops at 10.
    game.Spawn("Pickups/Coin", hero + Vec2{5.9f, 0});
    game.Spawn("Pickups/Coin", hero + Vec2{-6.1f, 0});
    game.Run(1s);
    EXPECT_EQ(GameManager::Instance().Coins, 0);
    Take(game, "Pickups/Magnet");
    game.Run(1s);
    EXPECT_EQ(GameManager::Instance().Coins, 10);

    game.Spawn("Level/MagnetEnd", hero + Vec2{1.5f, 0});
    // Goes through the end zone and then further left than it came, which brings the second coin
    // within six units. A magnet still working would make the count 20.
    game.Press("Right", 0.2s).Press("Left", 0.6s).Run(1s);
    EXPECT_EQ(GameManager::Instance().Coins, 10);
}

TEST(Pickups, ABoostZoneQuickensTheMagnetAndLeavesItQuickerForGood) {
    auto game = Launch().InRoom();
    Take(game, "Level/CoinBoostIn");
    EXPECT_EQ(Coin::Speed, 30);
    Take(game, "Level/CoinBoostOut");
    // A new room does not bring back the first speed of 10, as the value left by the zone stays.
    game.InRoom();
    EXPECT_EQ(Coin::Speed, 20);
}

TEST(Pickups, TheFirstMagnetsMeadowQuickensItsCoinsAndSlowsThemForTheRestOfTheRun) {
    auto game = Launch().InLevel(64);
    const auto xOf = [](std::string_view tag) {
        const auto zones = FindTagged(tag);
        EXPECT_EQ(zones.size(), 1u) << tag;
        // EXPECT does not stop the lambda, so an empty result has to be handled before front is
        // called.
        return zones.empty() ? 0.f : zones.front()->Position().x;
    };
    const float boostIn = xOf("BootCoinIn"), boostOut = xOf("BootCoinOut");
    ASSERT_LT(boostIn, boostOut);
    const Vec2 start = game.Hero().Position();
    EXPECT_EQ(Coin::Speed, 10);
    // Starts one unit short of the zone and walks in, since the zone acts on being entered.
    game.Place({boostIn - 1, start.y + 3}).Press("Right", 0.4s).Run(0.5s);
    EXPECT_EQ(Coin::Speed, 30);
    game.Place({boostOut - 1, start.y + 3}).Press("Right", 0.4s).Run(0.5s);
    EXPECT_EQ(Coin::Speed, 20);
}

TEST(Pickups, ThePropellerLiftsTheLimitOnJumpsUntilItsEndOrARevive) {
    auto game = Launch({{"SumCoins", 100}}).InRoom();
    Take(game, "Pickups/Fly");
    EXPECT_GT(HeightAfterTenJumps(game), 12);

    game.Die().Tap("DialogRevivePlayer.ButtonReviveByGold").Run(2.5s);
    EXPECT_TRUE(game.Shows<ItemPlayerFly>());
    // The propeller lies where it was taken, near the start, so the jumps are made far from it, or
    // it would be picked up again.
    EXPECT_LT(HeightAfterTenJumps(game.Place({30, 1}).Run(0.2s)), 6);

    Take(game.Run(2s), "Pickups/Fly");
    Take(game.Place({20, 1}), "Level/FlyEnd");
    game.Press("Right", 0.1s);
    EXPECT_LT(HeightAfterTenJumps(game), 6);
    EXPECT_TRUE(ItemPlayerFly::Instance->IsLive()) << "it must be there for a hero who falls back";
}

TEST(Pickups, TheShieldProtectsForItsWholeTimeEvenWhenTakenJustAfterAHit) {
    auto game = Launch().InRoom();
    const auto hit = [&] {
        game.Hero().Get<Health>().Damage(1, nullptr, 0.5s, 0.5s);
        return game.HeroHealth();
    };
    EXPECT_EQ(hit(), 9);
    Take(game, "Pickups/Shield");
    // The half second of protection from the first hit ends during this time and must not take the
    // shield with it. The shield lasts about 8 s: it holds at 7.8 s and is gone at 8.1 s.
    game.Run(7.8s);
    EXPECT_EQ(hit(), 9);
    game.Run(0.3s);
    EXPECT_EQ(hit(), 8);
}

TEST(Pickups, SlowMotionHalvesTheSpeedForAWhileAndOutlastsAPause) {
    auto game = Launch().InRoom();
    Take(game, "Pickups/SlowMotion");
    // The 5 s of pause do not count. What runs is 3 + 2.8 = 5.8 s, with the slow motion ending
    // before 6.2 s.
    game.Run(3s).Press("P").Run(5s).Press("P").Run(2.8s);
    EXPECT_EQ(Time::Scale(), 0.5f);
    game.Run(0.4s);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
