/*
 * Plays whole levels through a simulated game and checks what winning, dying, pausing and reading
 * signs leave behind. A test launches with stored values, enters a drawn room or a finished level,
 * then feeds keys and elapsed time before it looks at dialogs, stored values and the hero. Calls
 * on the game chain, and their order is the order in which time passes. The level's singletons are
 * shared with the running game, so a test can also reach in to kill the hero, hurt a boss or raise
 * a level event directly.
 */
#include <gmock/gmock.h>

#include "core/data/connect_data.h"
#include "kit/health/health.h"
#include "kit/level/level_manager.h"
#include "kit/map/map_progress.h"
#include "level/dialogs/dialog_fail.h"
#include "level/dialogs/dialog_gift.h"
#include "level/dialogs/dialog_pause.h"
#include "level/dialogs/dialog_revive_player.h"
#include "level/dialogs/dialog_victory.h"
#include "level/dialogue/dialog_fade.h"
#include "level/flow/check_point_plus.h"
#include "level/flow/game_manager_custom.h"
#include "level/flow/victory_point.h"
#include "level/hud/button_create_checkpoint.h"
#include "level/hud/gui_manager_custom.h"
#include "meta/golem/dialog_boss_spirit.h"
#include "meta/map/world_map_manager.h"
#include "support/game.h"
#include "world/bosses/boss.h"

namespace {

// Cells are one unit wide and counted from 0, so the goal G in column 13 is centred at x = 13.5.
// The two o are worth 10 coins apiece and the two * are the stars, which gives the 20 coins and 2
// stars expected of a full run.
constexpr auto shortRun = R"(
..S.oo.*.*...G..
################)";

// The checkpoint in column 6 is centred at x = 6.5. The ground breaks off after column 9 and
// resumes at column 18, so x = 14 is over the middle of the pit.
constexpr auto pitAfterCheckpoint = R"(
..S...!................
##########........#####)";

// Ends the level without the hero walking to the goal. Whether that counts as a win is left to the
// listeners, and callers let a frame pass before they look for a dialog.
void EndLevel() { Raise(LevelEvent{LevelEventType::LevelEnd}); }

TEST(LevelWin, BanksTheCoinsOnceOpensTheNextLevelAndOutlastsARestart) {
    // LevelLast equals the level being played, so this win is one that moves progress on, from 3
    // to 4.
    auto game = Launch({{"LevelLast", 3}, {"SumCoins", 100}}).InRoom(shortRun, "Level 3");
    game.Press("Right", 1.6s);
    // After 1.6 s the goal has been reached but its dialog is still to come. Progress must already
    // be stored, or quitting in between would lose the win.
    EXPECT_FALSE(game.Shows<DialogVictory>());
    EXPECT_EQ(game.Stored<int>("LevelLast"), 4) << "stored as the goal is reached";
    EXPECT_TRUE(game.Run(1.5s).Shows<DialogVictory>());
    EXPECT_TRUE(game.Reads("20")) << "the level's coins";
    EXPECT_TRUE(WorldMapManager::isWin);
    // A second end of the same level must not pay again: the sum has to be 100 + 20 = 120 after
    // the restart, not 140.
    EndLevel();

    game.Frames(1).Relaunch();
    EXPECT_EQ(game.Stored<int>("SumCoins"), 120);
    EXPECT_EQ(game.Stored<int>("LevelLast"), 4);
    EXPECT_EQ(game.Stored<int>("StarLevel3"), 2);
    EXPECT_EQ(MapProgress::Stars("Level3"), 2);
}

TEST(LevelWin, AWorseReplayLowersNothing) {
    // The run collects two stars on level 3, below both the stored three stars and the stored
    // progress of 9, so a plain overwrite would show in either value.
    auto game = Launch({{"LevelLast", 9}, {"StarLevel3", 3}}).InRoom(shortRun, "Level 3").Press("Right", 4s);
    EXPECT_TRUE(game.Shows<DialogVictory>());
    EXPECT_EQ(game.Stored<int>("LevelLast"), 9);
    EXPECT_EQ(game.Stored<int>("StarLevel3"), 3);
}

TEST(LevelWin, ABossGivesThreeStarsAndAGiftThatOutlastsAKillButBanksNoCoins) {
    auto game = Launch({{"LevelLast", 20}, {"SumCoins", 5}}).InRoom({}, "Level 20");
    // These 10 coins are picked up in the level and must stay out of the stored sum, which grows
    // by the gift of 200 alone: 5 + 200 = 205. The counter on screen still reads 5 + 10 = 15.
    Raise(GameItemsEvent{ItemsType::Coin, 10});
    EndLevel();
    EXPECT_TRUE(game.Frames(1).Shows<DialogGift>());
    EXPECT_FALSE(game.Shows<DialogVictory>());
    EXPECT_EQ(game.Stored<int>("StarLevel20"), 3);
    EXPECT_EQ(game.Stored<int>("SumCoins"), 5 + 200) << "stored with the win, before the claim";
    EXPECT_EQ(GUIManagerCustom::Instance().Gold(), 5 + 10) << "and shown at the claim";
}

TEST(LevelWin, AGolemDoesNotOpenTheStory) {
    // LevelLast is set so that a golem win mistaken for a story win would raise it to 9 or set
    // isWin.
    auto game = Launch({{"LevelLast", 8}}).Load("BossChallenge", PlayMode::PlayBossChallenge).Run(0.5s);
    EndLevel();
    EXPECT_TRUE(game.Frames(1).Shows<DialogVictory>());
    EXPECT_EQ(game.Stored<int>("LevelLast"), 8);
    EXPECT_FALSE(WorldMapManager::isWin);
}

TEST(LevelWin, ACoinTouchedAfterAGolemWinIsNotCounted) {
    auto game = Launch({{"SumCoins", 40}}).Load("BossChallenge", PlayMode::PlayBossChallenge).Run(0.5s);
    EndLevel();
    // The coin appears on top of the hero one frame after the win, and the second that follows
    // gives it time to be picked up.
    game.Frames(1).Spawn("Pickups/Coin", game.Hero().Position());
    game.Run(1s);
    EXPECT_EQ(GUIManagerCustom::Instance().Gold(), 40);
    // Going to the map is checked as well, in case coins are banked on leaving the level.
    EXPECT_EQ(game.Load("WorldMap").Stored<int>("SumCoins"), 40);
}

// Its menu would lead out of the level before the win has come.
TEST(LevelWin, OnItsWayItCannotBePausedFor) {
    auto game = Launch({{"LevelLast", 3}}).InRoom(shortRun, "Level 3").Press("Right", 1.6s).Press("P");
    EXPECT_FALSE(game.Run(0.5s).Shows<DialogPause>());
    EXPECT_TRUE(game.Run(1s).Shows<DialogVictory>());

    // The same rule for a boss: 1000 damage kills it outright, and the key is pressed while its
    // death is still playing, before the gift is shown.
    game.InLevel(20).The<Boss>().Get<Health>().Damage(1000, nullptr, 0s, 0s);
    EXPECT_FALSE(game.Run(1s).Press("P").Run(0.5s).Shows<DialogPause>());
    EXPECT_TRUE(game.Run(1s).Shows<DialogGift>());
    EXPECT_TRUE(game.InLevel(21).Press("P").Run(0.5s).Shows<DialogPause>()) << "the next level pauses";
}

TEST(LevelWin, IsNotForTheDeadAndCannotBeTakenBack) {
    auto game = Launch().InRoom(shortRun);
    LevelManager::Instance().KillPlayer(game.Hero());
    // Column 13 holds the goal, so the dead hero lies in it. Neither that touch nor the level end
    // raised afterwards may turn the death into a win.
    game.Place({13.5f, 1}).Run(1.8s);
    EndLevel();
    EXPECT_FALSE(game.Frames(1).Shows<DialogVictory>());

    // The opposite order, in a fresh room with a living hero: once the level is won, a death no
    // longer leads to the revive offer.
    game.InRoom(shortRun);
    EndLevel();
    EXPECT_FALSE(game.Die().Shows<DialogRevivePlayer>());
}

// The ways a boss's death and the hero's can overlap, in story boss rooms (the knight's level ends only 4 s
// after his death) and in the golems' room.
TEST(LevelWin, ABossBeatenAroundTheHerosDeathIsWonOnceHeIsBackForFree) {
    struct Room {
        int level;  // 0 for the golems
        // Gold added to the stored sum by the win. Zero also selects which dialog is awaited
        // below: victory instead of gift.
        int gift;
    };
    const Room rooms[] = {{20, 200}, {140, 800}, {0, 0}};
    enum class Moment { BossFirst, SwordInFlight, OfferShowing, OfferTaken };
    // Three rooms times four moments make twelve runs. Each has its own launch, so gold, tickets
    // and progress start from the same values.
    for (const Room& room : rooms) {
        for (const Moment moment :
             {Moment::BossFirst, Moment::SwordInFlight, Moment::OfferShowing, Moment::OfferTaken}) {
            const std::string scene = room.level ? Numbered("Level ", room.level) : "BossChallenge";
            SCOPED_TRACE(scene + ", moment " + std::to_string(int(moment)));
            // The 500 gold could pay for a revive, which costs 100, so a wrongly charged one would
            // show up in the sum at the end.
            auto game = Launch({{"LevelLast", room.level}, {"SumCoins", 500}, {"TicketChallenge", 2}});
            // The golems share one scene, so the choice of golem comes from this static and not
            // from the scene's name. Its win is recorded below as LevelBossChallenge 2.
            DialogBossSpirit::bossChallenge = BossLevelChallenge::BossLevel2;
            game.Load(scene, PlayModeOf(scene)).Run(0.6s);
            Boss& boss = game.The<Boss>();
            // Two units to the left of the boss puts it in the path of the sword thrown with X.
            game.Place(boss.Position() - Vec2(2, 0));
            // Leaves so little health that a single hit of any kind kills, which lets the cases
            // below decide exactly when the boss dies.
            boss.Get<Health>().currentHealth = 0.01f;
            switch (moment) {
                case Moment::BossFirst:  // the hero falls in the boss's last moments
                    // The 1.3 s are for the sword to land, so the boss is already dying when the
                    // hero falls.
                    game.Press("X").Run(1.3s).Die();
                    EXPECT_FALSE(game.Shows<DialogRevivePlayer>()) << "nothing to be paid for is offered";
                    break;
                case Moment::SwordInFlight:  // thrown as he falls
                    game.Press("X");
                    // Killing the hero directly lets no time pass between throw and death. Die
                    // would run on until the offer is due, and the sword would have landed long
                    // before.
                    LevelManager::Instance().KillPlayer(game.Hero());
                    // An ordinary death brings its offer after about 2 s, so 2.7 s also covers the
                    // moment at which it would have appeared.
                    game.Run(2.7s);
                    break;
                case Moment::OfferShowing:  // a late hit, with the revive offered
                    game.Die();
                    ASSERT_TRUE(game.Shows<DialogRevivePlayer>());
                    boss.Get<Health>().Damage(1, nullptr, 0s, 0s);
                    break;
                case Moment::OfferTaken:  // the revive is paid for just after that
                    game.Die();
                    boss.Get<Health>().Damage(1, nullptr, 0s, 0s);
                    // The offer is accepted after the boss has died, and the revive must then be
                    // free: the sum below allows for no payment.
                    game.Tap("DialogRevivePlayer.ButtonReviveByGold");
                    break;
            }
            // Stops here if the blow missed, as everything after this would then be about an
            // ordinary death.
            ASSERT_TRUE(boss.isDead);
            const auto won = [&] {
                return room.gift ? game.Shows<DialogGift>() : game.Shows<DialogVictory>();
            };
            ASSERT_TRUE(game.RunUntil(won, 8s));
            EXPECT_FALSE(game.Hero().IsDead());
            EXPECT_FALSE(game.Shows<DialogRevivePlayer>());
            game.Run(1s);
            // The extra second leaves room for a late charge or a second gift. Level 20 must end
            // at 700, level 140 at 1300 and the golem room at the untouched 500.
            EXPECT_EQ(game.Stored<int>("SumCoins"), 500 + room.gift) << "no revive was paid";
            if (!room.level) {
                EXPECT_EQ(game.Stored<int>("LevelBossChallenge"), 2);
                // One of the two tickets is used up, however the two deaths overlapped.
                EXPECT_EQ(game.Stored<int>("TicketChallenge"), 1);
                EXPECT_EQ(UtilsLocal::Cn->MyItem.MaterialUpdateHero, 20);
            } else {
                EXPECT_EQ(game.Stored<int>("LevelLast"), room.level + 1);
                // The key is numbered by twenties: level 20 gives BonusGoldWinBoss1 and level 140
                // gives BonusGoldWinBoss7.
                EXPECT_EQ(game.Stored<int>(Numbered("BonusGoldWinBoss", room.level / 20)), 1) << "won once";
            }
        }
    }
}

TEST(LevelWin, AGolemLevelEndThatIsNotAWinRecordsNothing) {
    auto game = Launch({{"LevelBossChallenge", 1}});
    DialogBossSpirit::bossChallenge = BossLevelChallenge::BossLevel3;
    game.Load("BossChallenge", PlayMode::PlayBossChallenge);
    game.Run(0.5s);
    // With the hero dead the end raised next is no win, so the stored 1 must not become 3 for the
    // golem chosen above.
    LevelManager::Instance().KillPlayer(game.Hero());
    EndLevel();
    game.Frames(1).Load("WorldMap");
    EXPECT_EQ(game.Stored<int>("LevelBossChallenge"), 1);
}

TEST(LevelDeath, AnAbyssOffersAReviveAtOnceWhichEndsAtTheLastCheckpoint) {
    // The key stays down until it is released by a second call, so the hero keeps running over the
    // checkpoint and into the pit.
    auto game = Launch({{"SumCoins", 100}}).InRoom(pitAfterCheckpoint).Key("Right", true);
    ASSERT_TRUE(game.RunUntil([&] { return game.Hero().IsDead(); }));
    // Two frames are enough here, whereas a death on the ground makes the player wait about 2 s
    // for the same dialog.
    EXPECT_TRUE(game.Key("Right", false).Frames(2).Shows<DialogRevivePlayer>());
    EXPECT_EQ(game.Heard().TimesPlayed("Checkpoint"), 1);

    game.Run(1s).Tap("DialogRevivePlayer.ButtonReviveByGold").Run(1.8s);
    // Payment does not wake the hero at once: 1.8 s after the tap he is still dead, and a second
    // later he stands at the checkpoint.
    EXPECT_TRUE(game.Hero().IsDead());
    game.Run(1s);
    EXPECT_NEAR(glm::distance(game.Hero().Position(), Vec2{6.5f, 0.95f}), 0, 0.02);
    EXPECT_EQ(game.Hero().Object().Scale(), Vec2(1, 1));
    // Full health is 10, so an unchanged 10 after a hit of 1 shows both that he was healed and
    // that the hit was ignored.
    game.Hero().Get<Health>().Damage(1, nullptr, 0s, 0s);
    EXPECT_EQ(game.HeroHealth(), 10) << "whole, and shielded for a moment";

    game.Press("Right", 3s);
    EXPECT_TRUE(game.Shows<DialogRevivePlayer>()) << "the abyss takes the hero again";
}

TEST(LevelDeath, ADyingHeroWhoFallsIntoAnAbyssDiesOnce) {
    // Over the pit, so the hero killed by the next blow also drops into the abyss while he is
    // dying.
    auto game = Launch().InRoom(pitAfterCheckpoint).Place({14, 1});
    // Taking the reports empties the list, which leaves just those of the death to be counted
    // next.
    game.TakeAnalytics();
    game.Hero().Get<Health>().Damage(99, nullptr, 0s, 0s);
    const auto reports = game.TakeAnalytics().size();
    // The offer keeps the timing of the first death, between 1.9 s and 2.1 s. Had the abyss
    // counted as a death of its own, it would have come almost at once.
    EXPECT_FALSE(game.Run(1.9s).Shows<DialogRevivePlayer>());
    EXPECT_TRUE(game.Run(0.2s).Shows<DialogRevivePlayer>());
    EXPECT_GT(reports, 0u);
    // Five more seconds bring no further report, and the single vibration below says the same: the
    // fall added no second death.
    EXPECT_THAT(game.Run(5s).TakeAnalytics(), testing::IsEmpty());
    EXPECT_EQ(game.TakeVibrations(), 1);
}

TEST(LevelDeath, APlantedCheckpointRevivesUnaskedUntilTheFourthDeath) {
    // A planted checkpoint costs 150, so this purchase uses up all the gold.
    auto game = Launch({{"SumCoins", 150}}).InRoom({}, "Level 22").Place({30, 1}).Press("C", 2s);
    for (int death = 0; death < 3; ++death) {
        // The hero dies 15 units away from the checkpoint, so finding him at about 30.8 afterwards
        // can only come from being brought back to it.
        EXPECT_FALSE(game.Place({45, 1}).Die().Shows<DialogRevivePlayer>());
        EXPECT_NEAR(glm::distance(game.Run(2s).Hero().Position(), Vec2{30.8f, 0.95f}), 0, 0.05);
    }
    EXPECT_TRUE(game.Die().Shows<DialogFail>());
}

TEST(LevelDeath, ACheckpointHeldForOverAPitIsNotPlantedAndCostsNothing) {
    auto game = Launch({{"SumCoins", 500}}).InLevel(22);
    const auto abysses = FindAll<VictoryPoint>();
    // Abysses are victory points too, told from goals by their TypePoint, so the search goes by
    // that member.
    const auto pit = std::ranges::find(abysses, TypePoint::Dead, &VictoryPoint::currentPoint);
    ASSERT_NE(pit, abysses.end());
    // The level has checkpoints of its own, so later counts are compared with this one.
    const std::size_t checkpoints = FindAll<CheckPointPlus>().size();

    // The ring fills as the hero drops past the rim.
    game.Key("C", true).Frames(90).Place((*pit)->Position() + Vec2(0, 7)).Frames(20).Key("C", false);
    EXPECT_EQ(FindAll<CheckPointPlus>().size(), checkpoints);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows<DialogRevivePlayer>(); }));
    // isNormal is false for a planted checkpoint, so this shows that the hero would return to one
    // that came with the level.
    EXPECT_TRUE(LevelManager::Instance().currentCheckPoint->Get<CheckPointPlus>().isNormal);
    EXPECT_EQ(game.Stored<int>("SumCoins"), 500);

    game.Run(1s).Tap("DialogRevivePlayer.ButtonReviveByGold").Run(3s).Press("C", 2s);
    EXPECT_EQ(FindAll<CheckPointPlus>().size(), checkpoints + 1) << "on the ground it is planted";
    // The revive took 100 and the checkpoint 150, which leaves 250. The refused attempt over the
    // pit took nothing.
    EXPECT_EQ(game.Stored<int>("SumCoins"), 500 - 100 - 150);

    // A ferry moves on, and leaves the checkpoint over the pit.
    game.InRoom(R"(
..S........................
#########.---.........1####)",
                "Level 22");
    // The ferry is drawn in columns 10 to 12, so at x = 11 the hero has a footing under him while
    // he holds the key, but no fixed ground.
    game.Place({11, 1.5f}).Press("C", 2s);
    // The one that remains is the start, and the gold stays at the 250 left from before.
    EXPECT_EQ(FindAll<CheckPointPlus>().size(), 1u);
    EXPECT_EQ(game.Stored<int>("SumCoins"), 500 - 100 - 150);
}

TEST(LevelDeath, NoCheckpointIsSoldOnceTheGoalIsReached) {
    // 500 gold is more than the 150 a checkpoint costs, so an unchanged sum cannot be put down to
    // lack of money.
    auto game = Launch({{"SumCoins", 500}}).InRoom("..S.......G......\n#################", "Level 23");
    // The ring fills as the hero is drawn into the goal.
    game.Key("Right", true).Key("C", true).Run(2s).Key("C", false).Key("Right", false);
    EXPECT_TRUE(game.Run(1s).Shows<DialogVictory>());
    EXPECT_EQ(game.Stored<int>("SumCoins"), 500);
}

TEST(LevelDeath, TheArenaRevivesForFreeAndMakesUpTheSwords) {
    auto game = Launch().InRoom({}, "Level 1", PlayMode::PVP);
    // Starts below the usual three swords, so that the refill is visible after the deaths.
    GameManagerCustom::Instance().SetSword(1);
    // Four deaths are one more than a planted checkpoint forgives in the story, and still no one
    // is asked to pay.
    for (int death = 0; death < 4; ++death) EXPECT_FALSE(game.Die().Run(2s).Hero().IsDead());
    EXPECT_EQ(GameManager::Instance().Swords, 3);
}

TEST(LevelDeath, AnArenaCheckpointBringsTheHeroBackUnderItsWard) {
    auto game = Launch().InRoom(R"(!: Arena/Checkpoint
..........!.....
################)",
                                "Level 1", PlayMode::PVP);
    game.Press("Right", 1s);
    // The reference is taken once and read again after the revive, which works because the room is
    // not loaded anew in between.
    const SceneObject& ward = LevelManager::Instance().currentCheckPoint->Object().Child("Ward");
    EXPECT_FALSE(ward.IsActive());
    game.Die().Run(2.1s);
    EXPECT_TRUE(ward.IsActive());
    EXPECT_TRUE(game.Hero().Get<Health>().IsInvulnerable());
}

TEST(LevelDeath, WhereLivesAreCountedTheLastOneEndsTheGame) {
    auto game = Launch({{"SumCoins", 100}}).InRoom();
    GameManager& level = GameManager::Instance();
    // Two lives: the first death may still be bought back and returns the hero to the same level,
    // while the second leads to gameOverScene with no offer.
    level.maximumLives = level.currentLives = 2;
    level.gameOverScene = "Menu";
    EXPECT_EQ(game.Die().Tap("DialogRevivePlayer.ButtonReviveByGold").Run(3s).Scene(), "Level 1");
    LevelManager::Instance().KillPlayer(game.Hero());
    EXPECT_EQ(game.Run(2s).Scene(), "Menu");
}

TEST(LevelDeath, TheDebugSpawnIsNeverWhereTheHeroComesBack) {
    auto game = Launch().InRoom(pitAfterCheckpoint);
    LevelManager& level = LevelManager::Instance();
    level.debugSpawn = FindAll<CheckPoint>().back();
    // Makes sure that the checkpoint picked is not the start, for which the last check would hold
    // anyway.
    ASSERT_FALSE(level.debugSpawn->isStart);
    game.Press("Right", 0.7s);
    EXPECT_EQ(game.Heard().TimesPlayed("Checkpoint"), 1);
    // The sound proves that the hero touched the checkpoint, yet the start stays current because
    // debugSpawn names the touched one.
    EXPECT_TRUE(level.currentCheckPoint->isStart);
}

TEST(CheckpointTutorial, ShowsTheButtonAndKeepsItFreeAlsoAfterACoin) {
    auto game = Launch().InRoom(R"(
a: Level/CheckpointTutorial
..S....a..o.........
####################)",
                                "Level 21");
    EXPECT_FALSE(game.Shows<ButtonCreateCheckpoint>());
    // The run passes the zone in column 7 and the coin in column 10, then the key is held long
    // enough to plant a checkpoint.
    game.Press("Right", 1.3s).Run(0.2s).Press("C", 2s);
    EXPECT_FALSE(LevelManager::Instance().currentCheckPoint->Get<CheckPointPlus>().isNormal);
    // The 10 coins of the one pickup are all still there, so neither they nor stored gold, of
    // which none was given, paid for it.
    EXPECT_EQ(GameManager::Instance().Coins, 10);
    EXPECT_TRUE(game.Shows<ButtonCreateCheckpoint>());
}

TEST(LevelPause, EveryWayOutGivesTheHeroBackItsControls) {
    auto game = Launch().InRoom();
    // The keys and the raised event take different routes out of the pause, and each has to hand
    // the controls back.
    const std::vector<std::function<void()>> waysOut{
        [&] { game.Press("P"); },
        [&] { game.Press("Escape"); },
        [] { Raise(LevelEvent{LevelEventType::UnPause}); },
    };
    for (const auto& leave : waysOut) {
        ASSERT_TRUE(game.Press("P").Run(1s).Shows<DialogPause>());
        const float x = game.Hero().Position().x;
        // Compared exactly, as a paused hero must not move at all. After leaving, the same half
        // second has to carry him more than 3 units.
        EXPECT_EQ(game.Press("Right", 0.5s).Hero().Position().x, x);
        leave();
        EXPECT_FALSE(game.Run(0.1s).Shows<DialogPause>());
        EXPECT_GT(game.Press("Right", 0.5s).Run(0.1s).Hero().Position().x, x + 3);
    }
    // Leaves for another scene with the pause still on. Without the time scale put back to 1, that
    // scene would stand still.
    game.Press("P").Load("Menu");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Signs, AnswerTheTalkKeyLineByLineAndRestAfterwards) {
    auto game = Launch()
                    .InRoom(R"(
i: i $lines=["One","Two"]
..S..i....
##########)")
                    .Place({5.5f, 1})
                    .Run(0.2s);
    // Half a second lets the line appear, or the dialogue close, before the screen is read.
    const auto talk = [&] { return game.Press("E").Run(0.5s); };
    EXPECT_TRUE(talk().Reads("One"));
    EXPECT_TRUE(talk().Reads("Two"));
    // The third press closes the dialogue after its last line, and the fourth comes while the sign
    // rests, so it must not start again.
    EXPECT_FALSE(talk().Reads("Two"));
    EXPECT_FALSE(talk().Reads("One"));
    EXPECT_TRUE(game.Run(1.5s).Press("Space", 0.3s).Reads("One"))
        << "standing there, the jump button reads too";
    // A standing hero is at about 0.95, so a height below 1 shows that the key was used up by the
    // sign.
    EXPECT_LT(game.Hero().Position().y, 1);
    EXPECT_GT(game.Key("Left", true).Press("Space", 0.3s).Hero().Position().y, 3) << "running, it jumps";
}

TEST(Signs, AStoryTellsItselfOnce) {
    auto game = Launch()
                    .InRoom(R"(
a: Level/Story $lines=["One","Two"] DialogueZoneCustom.ActivableMoreThanOnce=false
..S......a....
##############)")
                    .Place({9, 1});
    // No key is pressed: the lines change by time alone. The first is up at 2.9 s, the second at
    // 3.6 s, and by 7.1 s the story has closed.
    EXPECT_TRUE(game.Run(2.9s).Reads("One"));
    EXPECT_TRUE(game.Run(0.7s).Reads("Two"));
    EXPECT_FALSE(game.Run(3.5s).Reads("Two"));
    // The hero still stands in the zone at 9.1 s, where a story allowed to repeat could have
    // started over.
    EXPECT_FALSE(game.Run(2s).Reads("One"));
}

TEST(Hints, TheFirstOneWaitsOutTheStoryAndGoesWithTheHero) {
    auto game = Launch().InRoom(R"(
n: n $hint=Move
..S.n.........................
##############################)");
    // Bound by reference, so the opacity read later is the current one as the hint fades out and
    // in.
    const SceneObject& hint = *game.The<DialogFade>().Object().Children().at(0);
    game.Run(30s);
    EXPECT_EQ(hint.opacity, 1);
    game.Press("Right", 3s);
    EXPECT_EQ(hint.opacity, 0);
    // Back beside the hint in column 4, where 0.6 s must be enough for it to fade in fully.
    game.Place({5, 1}).Run(0.6s);
    EXPECT_EQ(hint.opacity, 1);
}

}  // namespace
