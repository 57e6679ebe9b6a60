/*
 * Plays real matches between two games and checks what the items do to lives, speed, controls and
 * the effect slots. A test starts a match with one item for each player, taps the item button and
 * waits until the effect shows on the device in question, since a use has to travel through the
 * server first. Queries run no frames, so several checks in a row see the same moment. The spans
 * in Run are chosen to fall just before or after an effect or a rest ends.
 */
#include <gmock/gmock.h>

#include "arena/duel.h"

namespace {

using enum TypeItemSkillPlayer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Effects are added to the usual speed: with one of each at work it is 8 + 2.72 - 4 = 6.72.
constexpr float usualSpeed = 8, fast = 2.72f, slow = -4;

class Items : public testing::Test {
protected:
    static void Use(const Rival& rival) { rival.Tap("ButtonItem"); }
    // Other objects may have this component too, so the hero is picked by the start of its name.
    static float SpeedOf(const Rival& rival) {
        const Data movements = rival.Ask({"find", "HorizontalMovement"});
        for (const Data& each : movements.Elements()) {
            if (each["name"].Text().starts_with("Player")) return each["fields"]["speed"].Float();
        }
        throw std::runtime_error("there is no hero");
    }

    // The effect slots on that screen. The player's own entry is the left one.
    static std::vector<std::string> SlotsOf(const Rival& rival) {
        std::vector<std::string> shown;
        const Data slots = rival.Ask({"find", "ItemSkillPlayerInGame"});
        for (const Data& slot : slots.Elements()) {
            // The sign of x tells the sides apart, so the same effect reads "my booster4" on one
            // screen and "their booster4" on the other.
            const std::string whose = slot["x"].Float() < 0 ? "my " : "their ";
            if (slot["active"].Flag()) shown.push_back(whose + slot["fields"]["nameSkill"].Text());
        }
        return shown;
    }

    static bool Shows(const Rival& rival, const std::string& slot) {
        return std::ranges::count(SlotsOf(rival), slot) > 0;
    }

    static bool HeroShows(const Rival& rival, const std::string& effect) {
        return std::ranges::any_of(rival.Ask({"find", "Particles"}).Elements(),
                                   [&](const Data& each) { return each["name"].Text() == effect; });
    }

    // A bar drains by frames, so the screen that has it first waits for the other.
    void AwaitSlots(std::size_t count) {
        duel.Until([&] {
            host.isFrozen = SlotsOf(host).size() == count;
            guest.isFrozen = SlotsOf(guest).size() == count;
            return host.isFrozen && guest.isFrozen;
        });
        // Both have to thaw again, or the next Run would pass without a frame on either.
        host.isFrozen = guest.isFrozen = false;
    }

    Duel duel;
    Rival &host = duel.host, &guest = duel.guest;
};

// The stone takes 3 of 10 lives and the potion gives back 2.5, which makes 9.5. A second potion
// would make 12, but stops at 10. The wait of 10.5 s lets the potion's button rest.
TEST_F(Items, AStoneHurtsAndAMiniPotionHealsUpToTheMaximum) {
    duel.Start(Stone, MiniPotion);
    Use(host);
    duel.Until([&] { return guest.Lives() < 10; });
    EXPECT_EQ(std::pair(host.Lives(), guest.Lives()), std::pair(10.f, 7.f));

    Use(guest);
    duel.Until([&] { return host.Reads("9.5") && guest.Reads("9.5"); });
    duel.Run(10.5s);
    Use(guest);
    EXPECT_EQ(guest.Lives(), 10);
}

TEST_F(Items, EachUseCostsABoosterAndARestAndARematchLendsThree) {
    duel.Start(Stone, Null);
    EXPECT_FALSE(guest.CanTap("ButtonItem"));
    // The button is still off 4.8 s after a use, and has to be on again at 5.2 s, when the next
    // round begins. After the last use it stays off, because there is nothing left to use.
    const auto useUp = [&](int uses) {
        for (; uses > 0; --uses) {
            ASSERT_TRUE(host.CanTap("ButtonItem"));
            Use(host);
            duel.Run(4.8s);
            EXPECT_FALSE(host.CanTap("ButtonItem"));
            duel.Run(0.4s);
        }
        EXPECT_FALSE(host.CanTap("ButtonItem"));
        EXPECT_EQ(host.Stored("NumBooster1"), 0);
    };
    useUp(2);

    duel.Approach({&host});
    host.PlaceAt("VictoryPoint", "Goal");
    duel.AwaitResult(host, guest);
    host.Tap("Rematch");
    guest.Tap("Rematch");
    duel.AwaitStart();
    // The save still holds no stones, so these three are lent and leave the stored number at 0.
    // Three hits of 3 take the guest from 10 lives to 1.
    useUp(3);
    duel.Until([&] { return guest.Lives() == 1; });
}

TEST_F(Items, ASlowPotionAndASpeedPotionAddUp) {
    duel.Start(SlowPotion, SpeedPotion);
    Use(host);
    AwaitSlots(1);
    EXPECT_THAT(SlotsOf(host), ElementsAre("their booster4"));
    EXPECT_THAT(SlotsOf(guest), ElementsAre("my booster4"));
    EXPECT_EQ(std::pair(SpeedOf(host), SpeedOf(guest)), std::pair(usualSpeed, usualSpeed + slow));
    EXPECT_TRUE(HeroShows(guest, "EffectSkill4"));

    Use(guest);
    // The guest is slowed to 4 by now, so a higher speed means that its own potion has begun.
    duel.Until([&] { return SpeedOf(guest) > usualSpeed + slow; });
    EXPECT_FLOAT_EQ(SpeedOf(guest), usualSpeed + fast + slow);
    // After these 5 s the slow has ended and the speed potion has not. Four more seconds end that
    // one as well.
    duel.Run(5s);
    EXPECT_FLOAT_EQ(SpeedOf(guest), usualSpeed + fast);
    EXPECT_FALSE(HeroShows(guest, "EffectSkill4"));
    duel.Run(4s);
    EXPECT_EQ(SpeedOf(guest), usualSpeed);
    EXPECT_THAT(SlotsOf(guest), IsEmpty());
}

// Each effect on the speed ends on its own: none of them takes another's along.
TEST_F(Items, ASpeedPotionThatRunsOutLeavesTheSlowThatCameAfterIt) {
    duel.Start(SlowPotion, SpeedPotion);
    Use(guest);
    duel.Until([&] { return SpeedOf(guest) == usualSpeed + fast; });
    // Uses up part of the speed potion first, so that the slow, which starts later, is the one to
    // remain: 6.72 with both, then 4, then 8.
    duel.Run(5s);
    Use(host);
    duel.Until([&] { return SpeedOf(guest) < usualSpeed + fast; });
    EXPECT_FLOAT_EQ(SpeedOf(guest), usualSpeed + fast + slow);
    duel.Until([&] { return !Shows(guest, "my booster3"); });
    EXPECT_FLOAT_EQ(SpeedOf(guest), usualSpeed + slow);
    duel.Until([&] { return SlotsOf(guest).empty(); });
    EXPECT_EQ(SpeedOf(guest), usualSpeed);
}

TEST_F(Items, AStormLockStopsAHeroInASpeedPotionUntilItEnds) {
    duel.Start(StormHammer, SpeedPotion);
    Use(guest);
    duel.Until([&] { return SpeedOf(guest) == usualSpeed + fast; });
    Use(host);
    // The hammer takes 5 lives, which shows that the blow has arrived on the guest's device.
    duel.Until([&] { return guest.Lives() == 5; });
    EXPECT_EQ(SpeedOf(guest), 0);
    duel.Until([&] { return SpeedOf(guest) > 0; });
    // The speed comes back as 10.72 and not as 8, because the potion went on running under the
    // lock.
    EXPECT_FLOAT_EQ(SpeedOf(guest), usualSpeed + fast);
    EXPECT_TRUE(Shows(guest, "my booster3"));
    duel.Until([&] { return SlotsOf(guest).empty(); });
    EXPECT_EQ(SpeedOf(guest), usualSpeed);
}

// Here the water comes second. It does not lift a slow that is already there, but adds to it: 4,
// then 6.72, then 10.72 when the slow ends, then 8.
TEST_F(Items, HolyWaterOverASlowAddsItsSpeedAndOutlastsIt) {
    duel.Start(SlowPotion, HolyWater);
    Use(host);
    duel.Until([&] { return SpeedOf(guest) == usualSpeed + slow; });
    Use(guest);
    duel.Until([&] { return SpeedOf(guest) > usualSpeed + slow; });
    EXPECT_FLOAT_EQ(SpeedOf(guest), usualSpeed + fast + slow);
    duel.Until([&] { return !Shows(guest, "my booster4"); });
    EXPECT_FLOAT_EQ(SpeedOf(guest), usualSpeed + fast);
    duel.Until([&] { return SlotsOf(guest).empty(); });
    EXPECT_EQ(SpeedOf(guest), usualSpeed);
}

TEST_F(Items, OnePlayersPotionRunningOutLeavesTheOthersAtWork) {
    duel.Start(SpeedPotion, HolyWater);
    Use(guest);
    AwaitSlots(1);
    EXPECT_FLOAT_EQ(SpeedOf(guest), usualSpeed + fast);
    // The guest's water gets a head start of a second, so that it runs out first and the host's
    // potion is the one left over.
    duel.Run(1s);
    Use(host);
    AwaitSlots(2);
    EXPECT_THAT(SlotsOf(host), UnorderedElementsAre("my booster3", "their booster6"));

    // Going from two slots to one means on both screens that the water has ended.
    AwaitSlots(1);
    EXPECT_THAT(SlotsOf(host), ElementsAre("my booster3"));
    EXPECT_FLOAT_EQ(SpeedOf(host), usualSpeed + fast);
    EXPECT_EQ(SpeedOf(guest), usualSpeed);
    EXPECT_FALSE(HeroShows(guest, "EffectSkill6"));
}

TEST_F(Items, PoisonTicksFiveTimesUnlessARemedyEndsIt) {
    duel.Start(Poision, RemendyPotion);
    Use(host);
    AwaitSlots(1);
    // Time for two ticks of 2 lives each, from 10 to 6.
    duel.Run(2.5s);
    EXPECT_EQ(guest.Lives(), 6);
    Use(guest);
    // The remedy gives the lives back and clears the slot on the other screen too. The limit of 4
    // s keeps a poison that merely ran its course from passing for a cure.
    duel.Until([&] { return guest.Lives() == 10 && SlotsOf(host).empty(); }, 4s);
    EXPECT_THAT(SlotsOf(guest), IsEmpty());
    // Longer than the three ticks left would have taken, so a poison still at work would show. It
    // also gives the host's item time to rest before its second use.
    duel.Run(13s);
    EXPECT_EQ(guest.Lives(), 10);
    EXPECT_FALSE(HeroShows(guest, "EffectSkill5"));

    Use(host);
    duel.Until([&] { return guest.Lives() < 10; });
    // Half a second past the first tick, so that the checks below fall between ticks. These come
    // some 2 s apart, and steps of 2.1 s stay between them for the four that follow.
    duel.Run(0.5s);
    for (const int lives : {8, 6, 4, 2, 0}) {
        EXPECT_EQ(guest.Lives(), lives);
        duel.Run(2.1s);
    }
    duel.Run(6s);
    // The fifth tick took the last life, and the hero has since come back with all ten.
    EXPECT_EQ(std::pair(host.Lives(), guest.Lives()), std::pair(10.f, 10.f));
}

TEST_F(Items, AStormHammerLocksTheControlsForFiveSecondsOrUntilARemedy) {
    duel.Start(StormHammer, RemendyPotion);
    const auto strike = [&] {
        Use(host);
        duel.Until([&] { return guest.Lives() == 5; });
        EXPECT_FALSE(guest.CanTap("ButtonJump") || guest.CanTap("ButtonRight"));
    };
    strike();
    Use(guest);
    EXPECT_TRUE(guest.CanTap("ButtonJump"));
    // strike waits for exactly 5 lives, so the guest has to be back at 10 first, or the second
    // blow would seem to have landed already.
    duel.Until([&] { return guest.Lives() == 10 && host.CanTap("ButtonItem"); });

    strike();
    // A key that is held through the storm counts again when it ends.
    guest.Ask({"key", "Right", true});
    const float x = guest.Find("HealthPlayer")["x"].Float();
    // The lock lasts 5 s. After 4.8 s the hero has not moved, and at 5.4 s the held key has
    // carried it more than 1 to the right.
    duel.Run(4.8s);
    EXPECT_NEAR(guest.Find("HealthPlayer")["x"].Float(), x, 0.01);
    duel.Run(0.6s);
    EXPECT_GT(guest.Find("HealthPlayer")["x"].Float(), x + 1);
}

// Runs the same match once for each of the items listed below.
class HolyWaterAgainst : public Items, public testing::WithParamInterface<TypeItemSkillPlayer> {};

TEST_P(HolyWaterAgainst, LetsOnlyTheHammersBlowThrough) {
    duel.Start(GetParam(), HolyWater);
    Use(guest);
    AwaitSlots(1);
    Use(host);
    // A blow that lands can be waited for. One that is held off shows nothing, so the 2 s that
    // follow give it time to arrive.
    if (GetParam() == StormHammer) duel.Until([&] { return guest.Lives() == 5; });
    duel.Run(2s);
    EXPECT_EQ(guest.Lives(), GetParam() == StormHammer ? 5 : 10);
    // Not an exact speed: the water may be adding its own, and the point is that nothing slows the
    // hero.
    EXPECT_GE(SpeedOf(guest), usualSpeed);
    EXPECT_TRUE(guest.CanTap("ButtonJump"));
    // The use is paid for even when the water stops it: of the two owned, one is left.
    EXPECT_EQ(host.Stored("NumBooster" + std::to_string(int(GetParam()))), 1);
}

INSTANTIATE_TEST_SUITE_P(Items, HolyWaterAgainst, testing::Values(SlowPotion, Poision, StormHammer));

}  // namespace
