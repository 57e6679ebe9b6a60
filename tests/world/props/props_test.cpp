/*
 * Tries out crates, boxes, springs, portals, hidden rooms, doors and platforms in small rooms
 * drawn as text, where a character stands for one cell and lines such as "a: D in=W" describe a
 * letter further. The hero is placed or walked to the prop, the game runs, and the tests read his
 * position or what is still shown. Two tests steer shared static flags, Door::isOpened and
 * DialogRevivePlayer::isRetrive, directly and not through play.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "kit/character/character.h"
#include "kit/character/character_controller.h"
#include "kit/items/pickable_item.h"
#include "level/dialogs/dialog_revive_player.h"
#include "level/flow/game_events.h"
#include "support/game.h"
#include "world/platforms/platforms.h"
#include "world/props/boxes.h"
#include "world/props/doors.h"

namespace {

TEST(Crate, AnIronOneBreaksAtTheThirdSwordAndLeavesOnePickup) {
    auto game = Launch().InRoom(".S......I..\n###########");
    for (int sword = 0; sword < 3; ++sword) {
        // Checked before each throw, so a crate that broke at the first or second sword would fail
        // on the next round.
        EXPECT_TRUE(game.Shows<BoxBreak>());
        game.Press("X").Run(1.2s);
    }
    EXPECT_FALSE(game.Shows<BoxBreak>());
    EXPECT_EQ(FindAll<PickableItem>().size(), 1u);
}

TEST(Crate, BearsTheHeroButBreaksOnHisHead) {
    auto game = Launch().InRoom(R"(
.....B..
........
........
.S......
########)");
    EXPECT_GT(game.Place({5.5f, 8}).Run(1s).Hero().Position().y, 5);
    // The same crate is now struck from below: the hero stands in its column and jumps.
    game.Place({5.5f, 1}).Run(0.2s).Press("Space", 0.4s);
    EXPECT_FALSE(game.Shows<BoxBreak>());
}

TEST(ChallengeBox, CountsOnceForTwoSwords) {
    auto game = Launch().InRoom(".......K...\n.S.........\n###########");
    game.The<BoxChallegen>().Object().Move({0, -0.5f});
    int counted = 0;
    game.Hero().Listen<GameItemsEvent>([&counted](const GameItemsEvent& event) {
        if (event.itemsType == ItemsType::BoxChallenge) counted += event.NumberItems;
    });
    game.Press("X").Run(1.2s).Press("X").Run(1.2s);
    // The event carries -1, and a second event for the second sword would bring the sum to -2.
    EXPECT_EQ(counted, -1);
    EXPECT_FALSE(game.Shows<BoxChallegen>());
}

TEST(JumpBox, HoldsForASecondLetsTheHeroThroughAndHoldsAgain) {
    auto game = Launch().InRoom(R"(
.....J..
........
........
.S......
########)");
    for (int round = 0; round < 2; ++round) {
        // Just over a second after being placed the hero is still held up, and 1.2 s later he is
        // on the floor. The second round shows that the box has become solid again.
        EXPECT_NEAR(game.Place({5.5f, 5}).Run(1.05s).Hero().Position().y, 4.95f, 0.05f);
        EXPECT_LT(game.Run(1.2s).Hero().Position().y, 1);
    }
}

TEST(Spring, ThrowsTheHeroItsHeightAndLiftsHisSpeedLimitOnlyForAWhile) {
    auto game = Launch().InRoom(".S...Z..\n########");
    float peak = 0;
    game.Place({5.5f, 1});
    // The highest point falls between two checks if read at set times, so the height is followed
    // frame by frame.
    for (int frame = 0; frame < 60; ++frame) peak = std::max(peak, game.Frames(1).Hero().Position().y);
    EXPECT_NEAR(peak, 13.5f, 0.8f);
    EXPECT_EQ(game.Place({2, 1}).Run(1.2s).Hero().Get<CharacterController>().parameters.maxVelocity.y, 20);
}

TEST(Portals, EachLeadsBesideItsOwnTwinAndNotStraightBack) {
    // The first is a child of the pinwheel, and so is made last.
    auto game = Launch().InRoom(R"(
a: D in=W
.S.W.a....E....F....L....D....E....
###################################)");
    // Going right, the hero comes out two cells past the twin: 5 leads to 10 and so to 12. Going
    // left he comes out one cell before it: 10 leads to 5 and so to 4. The same letters at 25 and
    // 30 form a pair of their own. Half a second is long enough for a trip straight back to show.
    const std::pair<float, float> trips[] = {{5, 12}, {10, 4}, {15, 22}, {20, 14}, {25, 32}, {30, 24}};
    for (const auto& [from, to] : trips) {
        EXPECT_FLOAT_EQ(game.Place({from + 0.5f, 1}).Run(0.5s).Hero().Position().x, to + 0.5f);
    }
    EXPECT_THROW(game.InRoom(".S...D..\n########"), DataError);
}

TEST(HiddenRoom, ShowsWhatItHoldsOnceTheHeroWalksIn) {
    auto game = Launch().InRoom("a: o in=R/Root\n.S...R......a.\n##############");
    EXPECT_FALSE(game.Shows<PickableItem>());
    // The item lies in column 12, far beyond where the room begins in column 5, so it is walking
    // in that shows it.
    EXPECT_TRUE(game.Press("Right", 0.6s).Shows<PickableItem>());
}

TEST(Door, BarsTheWayUnlessDoorsMayOpen) {
    auto game = Launch().InRoom(".S...M......\n############");
    EXPECT_LT(game.Press("Right", 2s).Hero().Position().x, 5);
    // Being static, the flag holds for all doors at once. The short step left afterwards gives the
    // hero a fresh walk at the door.
    Door::isOpened = true;
    EXPECT_GT(game.Press("Left", 0.2s).Press("Right", 2s).Hero().Position().x, 7);
}

TEST(Platforms, ALiftCarriesTheHeroToItsMarkAndBack) {
    auto game = Launch().InRoom(R"(
k: | PlatformTween.timeMove=2
......1..
.........
.........
.........
.S...kkk.
#########)");
    game.Place({6.5f, 3.5f});
    EXPECT_NEAR(game.Run(1.4s).Hero().Position().y, 5.95f, 0.1f);
    // Read two seconds after the first check, the same as the timeMove given in the room, and 4
    // units lower.
    EXPECT_NEAR(game.Run(2s).Hero().Position().y, 1.95f, 0.1f);
}

TEST(Platforms, AMovingOneStartsOverAtARevive) {
    auto game = Launch().InRoom(".....---......1\n.S.............\n###############");
    const auto& platform = game.Run(1.5s).The<MovingPlatform>();
    EXPECT_GT(platform.Position().x, 10);
    DialogRevivePlayer::isRetrive = true;
    // Exactly the starting centre after a whole second, so the platform is held there while the
    // flag is set and not merely sent back once. It sets off anew when the flag is cleared.
    EXPECT_EQ((game.Run(1s), platform.Position().x), 6.5f);
    DialogRevivePlayer::isRetrive = false;
    EXPECT_NEAR((game.Run(1.4s), platform.Position().x), 9.5f, 0.1f);
}

TEST(Platforms, ABlinkingOneFadesInItsRhythmAndAlwaysHolds) {
    auto game = Launch().InRoom();
    const auto& sprite = game.Spawn("Platforms/Blinking", {20, 5}).Get<SpriteRenderer>();
    game.Place({20, 6});
    Seconds now{};
    const std::pair<Seconds, int> looks[] = {{1.5s, 255},  {2.05s, 0},  {2.15s, 255},
                                             {2.25s, 120}, {3.6s, 120}, {4.05s, 0}};
    for (const auto& [time, alpha] : looks) {
        // The listed times count from the start, so the run covers the difference: from 1.5 to
        // 2.05 it is 0.55 s. Entries must therefore stay in rising order.
        game.Run(time - std::exchange(now, time));
        EXPECT_NEAR(sprite.color.a * 255, alpha, 0.5f) << time.count();
        // Checked at alpha 0 too: the platform bears the hero even while it can't be seen.
        EXPECT_GT(game.Hero().Position().y, 5.9f);
    }
}

}  // namespace
