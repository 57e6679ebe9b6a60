/*
 * Forks the game, kills it with SIGKILL at chosen or random moments, opens its save folder again
 * and checks that what was paid matches what was given. A play function runs in the child and
 * announces its moments through a pipe; the test process counts them, kills the child and launches
 * on the same folder. Only that folder passes from the killed game to the checks. The arena test
 * instead kills one of two rivals and compares its save with what the other one's panel shows.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

#include "arena/duel.h"
#include "core/data/connect_data.h"
#include "kit/health/health.h"
#include "level/flow/victory_point.h"
#include "meta/golem/dialog_boss_spirit.h"
#include "meta/wheel/prize_wheel_reward.h"
#include "meta/wheel/spin_controller.h"
#include "meta/wheel/tab_claim_rewar_spin.h"
#include "services/ads/rewarded_video.h"
#include "support/game.h"
#include "support/scratch_folder.h"
#include "support/thoroughness.h"
#include "world/bosses/boss.h"

namespace {

using UtilsLocal::Cn;

constexpr int startingGold = 1'000'000, firstLevel = 2;

// Past one coin and one star, and into the goal, which stores the win.
Game RunToTheGoal(Game game, int level = firstLevel) {
    // The scene name carries the level number, so the win counts for that level: a run in "Level
    // 3" stores StarLevel3.
    return game.InRoom("..S.o.*.G..\n###########", Numbered("Level ", level)).Press("Right", 2s);
}

// Buys a hero, upgrades it for gold and wins a level, again and again. It tells when each is about to happen.
void BuyAndWin(Game game, const std::function<void()>& announce) {
    // Each round announces three times: before the purchase, before the upgrade and once the goal
    // is reached. If the heroes ran out before the kill, the child would end by itself and
    // PlayUntilKilled would fail.
    for (int hero = 2; hero < arenaHero; ++hero) {
        game.Load("WorldMap").Tap("ButtonEvent.OnClickHero").Run(0.6s).Tap(Numbered("Hero", hero));
        announce();
        game.Tap("DialogUpdatetHero.OnClickBuyHero").Frames(2).Run(1s);
        game.Tap("DialogUpdatetHero.OnClickUpdate").Run(0.6s);
        announce();
        game.Tap("DialogUpdateMoreHero.OnClickUpdate");

        RunToTheGoal(game, Cn->MyItem.Level);
        announce();
        game.Run(2s);
    }
}

// What the owned heroes and their upgrades have cost.
int GoldSpent() {
    int spent = 0;
    for (const CharacterDetail& hero : Cn->TblInfoHero) {
        if (hero.IsUnlock && hero.IdHero != starterHero) spent += hero.PriceGold;
        // GoldUpdate at a level is the price of leaving that level: a hero at level 3 has cost the
        // amounts of levels 1 and 2, and one at level 1 nothing.
        for (int level = 1; level < hero.LevelHero; ++level)
            spent += Cn->GetSkillHero(hero.IdSkill, level).GoldUpdate;
    }
    return spent;
}

using Play = std::function<void(Game, const std::function<void()>& announce)>;

// Kills the game that long after its announcement of that number.
void PlayUntilKilled(const std::filesystem::path& folder, int announcements, std::chrono::microseconds delay,
                     const StoredValues& stored = {{"SumCoins", startingGold}, {"LevelLast", firstLevel}},
                     const Play& play = BuyAndWin) {
    int line[2];
    ASSERT_EQ(pipe(line), 0);
    const pid_t player = fork();
    ASSERT_GE(player, 0);
    if (player == 0) {
        // With noexcept, an exception in the play ends the child. Otherwise it would unwind into
        // the child's copy of the test runner, which would go on running tests in a second
        // process.
        [&]() noexcept {
            play(Launch(stored, {.dataFolder = folder}), [&] { std::ignore = write(line[1], "!", 1); });
        }();
        std::_Exit(EXIT_SUCCESS);
    }
    // The parent has to give up its copy of the write end. With it open, the read below would wait
    // forever if the child died early.
    close(line[1]);
    // Blocks until the wanted number of marks has come. If the child ends first, read returns 0
    // and the count stays above zero.
    for (char mark = 0; announcements > 0 && read(line[0], &mark, 1) == 1;) --announcements;
    std::this_thread::sleep_for(delay);
    kill(player, SIGKILL);
    // Once this returns the child is gone, so it no longer writes to the folder when the caller
    // launches on it.
    waitpid(player, nullptr, 0);
    close(line[0]);
    ASSERT_EQ(announcements, 0) << "the game ended by itself";
}

TEST(Kills, AtAnyMomentOfBuyingOrWinningLeaveASaveInWhichAllIsPaidFor) {
    const int goldPerWin = RunToTheGoal(Launch()).Run(2s).Stored<int>("SumCoins");
    // The default seed gives the same series of delays in each run, though the frame that a kill
    // hits still depends on the child's speed.
    std::mt19937 random;
    for (int kill = 0; kill < 10 * Thoroughness() && !HasFailure(); ++kill) {
        const ScratchFolder folder;
        const int announcements = 1 + kill % 6;
        // The delay is a power of two from 1 to 16384 plus 0 to 499 microseconds. Each power is
        // equally likely, so short delays, close to the announced step, come up often.
        PlayUntilKilled(folder.path, announcements, 1us * (1 << random() % 15) + 1us * (random() % 500));

        const auto game = Launch({}, {.dataFolder = folder.path});
        const int wins = Cn->MyItem.Level - firstLevel;
        // Every third announcement follows a win, so 3 to 5 announcements demand one win and 6
        // demand two. There may be more, since the game plays on during the delay.
        EXPECT_GE(wins, announcements / 3) << "a win that the goal decided is lost";
        EXPECT_EQ(game.Stored<int>("SumCoins"), startingGold - GoldSpent() + wins * goldPerWin);
        // With two wins from level 2, StarLevel3 must be 1 and StarLevel4 still 0. With none, this
        // reads StarLevel1, which was not played and so must be 0.
        EXPECT_EQ(game.Stored<int>(Numbered("StarLevel", firstLevel + wins - 1)), wins > 0);
        EXPECT_EQ(game.Stored<int>(Numbered("StarLevel", firstLevel + wins)), 0);
    }
}

constexpr int wheelLevel = 13;
constexpr auto today = "2026-01-05T08:00:00";

// Spins for gold and claims, again and again, on a wheel that always stops on its biggest gold.
void SpinAndClaim(Game game, const std::function<void()>& announce) {
    game.Load("WorldMap").Run(1s).Tap("ButtonSpin.OnClickSpin").Run(0.6s);
    FindObject("Segments/MuchGold")->Get<PrizeWheel_Reward>().Probability = 1e9;
    // Three announcements a round: before the tap that pays, just after it, and when the prize is
    // shown but not yet claimed. The loop has no end, so the play goes on until the kill.
    for (;;) {
        announce();
        game.Tap("GoldSpin");
        announce();
        game.RunUntil([&] { return game.Shows<TabClaimRewarSpin>(); });
        announce();
        game.Run(0.6s).Tap("TabClaimRewarSpin.OnClickClaim").Run(0.3s);
    }
}

// Watches free-gold videos to their end, again and again.
void WatchForGold(Game game, const std::function<void()>& announce) {
    game.Load("WorldMap").Run(1s);
    for (;;) {
        RewardedVideo::Instance().ShowVideo(TypeVideo::FreeGold, "gold_free");
        game.Run(5.1s);
        // The reward must be stored before the tap on Done, so each announcement stands for one
        // whole freeGold in the save.
        announce();
        game.Tap("Done").Run(1s);
    }
}

TEST(Kills, AtAnyMomentOfASpinOrAVideoLeaveASaveInWhichAllThatWasPaidForIsGiven) {
    const int spinGain = [] {
        const auto tables = Launch({{"LevelLast", wheelLevel}});
        return Cn->TblSpin.at(wheelLevel - 1).Value5_Gold - SpinController::spinPrice;
    }();
    // A gain of zero would make the remainder below a division by zero.
    ASSERT_GT(spinGain, 0);
    std::mt19937 random;
    for (int kill = 0; kill < 10 * Thoroughness() && !HasFailure(); ++kill) {
        const ScratchFolder folder;
        const int announcements = 1 + kill % 6;
        const auto delay = 1us * (1 << random() % 15) + 1us * (random() % 500);
        // Even kills spin, so spins get 1, 3 or 5 announcements. These still cover the three
        // moments of a round: before the first tap, at the first shown prize, and just after the
        // second tap. Videos get 2, 4 or 6.
        const bool spins = kill % 2 == 0;
        PlayUntilKilled(folder.path, announcements, delay,
                        {{"SumCoins", startingGold}, {"LevelLast", wheelLevel}, {"TimeSaveSpin", today}},
                        spins ? Play(SpinAndClaim) : Play(WatchForGold));

        auto game = Launch({}, {.dataFolder = folder.path});
        // A spin that the kill cut short waits on the map for its claim.
        if (spins && game.Load("WorldMap").Run(1s).Shows<TabClaimRewarSpin>())
            game.Tap("TabClaimRewarSpin.OnClickClaim").Run(0.3s);
        const int gained = game.Stored<int>("SumCoins") - startingGold;
        if (spins) {
            EXPECT_EQ(gained % spinGain, 0) << "a spin was paid for and not given, after " << gained;
            // A spin's prize is claimed before the fourth announcement, so 5 announcements demand
            // one finished spin, while 1 and 3 demand none.
            EXPECT_GE(gained / spinGain, (announcements - 1) / 3);
        } else {
            EXPECT_EQ(gained % RewardedVideo::freeGold, 0);
            EXPECT_GE(gained, announcements * RewardedVideo::freeGold) << "a whole video's gold was lost";
        }
    }
}

// A moment between what the game takes and what it gives, and what the next launch must hold of it.
struct KillPoint {
    // playUpTo runs in the forked child and expect in the test process, so the save folder is all
    // that links them. Checks belong in expect, because a failure noted in the child would not
    // reach the test.
    const char* name;
    StoredValues stored;
    std::function<void(Game&)> playUpTo;
    std::function<void(Game&)> expect;
};

// Runs no frame itself, so the caller chooses what happens in the delay after the boss's death.
void BeatTheBoss(Game& game) { game.The<Boss>().Get<Health>().Damage(1000, nullptr, 0s, 0s); }

void TapTheWheel(Game& game) {
    game.Load("WorldMap").Run(1s).Tap("ButtonSpin.OnClickSpin").Run(0.6s);
    FindObject("Segments/MuchGold")->Get<PrizeWheel_Reward>().Probability = 1e9;
    game.Tap("GoldSpin");
}

const std::vector<KillPoint>& KillPoints() {
    static const std::vector<KillPoint> points{
        {"in the goal's delay",
         {{"SumCoins", 100}, {"LevelLast", 3}},
         [](Game& game) {
             // The key is held down rather than pressed for a fixed time, so the game can be
             // stopped at the frame in which isWin turns true.
             game.InRoom("..S.o.*.G..\n###########", "Level 3").Key("Right", true);
             game.RunUntil([] { return VictoryPoint::isWin; });
             game.Run(0.5s);
         },
         [](Game& game) {
             EXPECT_EQ(game.Stored<int>("LevelLast"), 4);
             EXPECT_EQ(game.Stored<int>("StarLevel3"), 1);
             EXPECT_GT(game.Stored<int>("SumCoins"), 100) << "the coin";
         }},
        {"in a dead boss's delay",
         {{"SumCoins", 5}, {"LevelLast", 20}},
         [](Game& game) { BeatTheBoss(game.InLevel(20).Run(0.5s)), game.Run(1s); },
         [](Game& game) {
             EXPECT_EQ(game.Stored<int>("LevelLast"), 21);
             EXPECT_EQ(game.Stored<int>("StarLevel20"), 3);
             EXPECT_EQ(game.Stored<int>("SumCoins"), 5 + 200) << "the gift";
         }},
        {"when the hero died in a dead boss's delay",
         {{"SumCoins", 5}, {"LevelLast", 20}},
         [](Game& game) { BeatTheBoss(game.InLevel(20).Run(0.5s)), game.Die().Run(0.5s); },
         [](Game& game) {
             // The hero's death after the boss is beaten must take back neither the win nor the
             // gift.
             EXPECT_EQ(game.Stored<int>("LevelLast"), 21);
             EXPECT_EQ(game.Stored<int>("SumCoins"), 5 + 200);
         }},
        {"in a dead golem's delay",
         {{"TicketChallenge", 2}, {"SetTicketChallenge", 1}, {"DateTimeChallenge", "2026-01-05T08:00:00"}},
         [](Game& game) {
             DialogBossSpirit::bossChallenge = BossLevelChallenge::BossLevel2;
             BeatTheBoss(game.Load("BossChallenge", PlayMode::PlayBossChallenge).Run(0.5s)), game.Run(1s);
         },
         [](Game& game) {
             EXPECT_EQ(game.Stored<int>("LevelBossChallenge"), 2);
             EXPECT_EQ(Cn->MyItem.MaterialUpdateHero, 20);
             EXPECT_EQ(game.Stored<int>("TicketChallenge"), 1);
         }},
        {"while the wheel turns",
         {{"SumCoins", 1000}, {"LevelLast", wheelLevel}, {"TimeSaveSpin", today}},
         [](Game& game) { TapTheWheel(game), game.Run(0.5s); },
         [](Game& game) {
             EXPECT_EQ(game.Stored<int>("SumCoins"), 1000 - SpinController::spinPrice);
             game.Load("WorldMap").Run(1s);
             ASSERT_TRUE(game.Shows<TabClaimRewarSpin>()) << "the prize is shown where the spin left it";
             game.Tap("TabClaimRewarSpin.OnClickClaim").Run(0.5s);
             EXPECT_EQ(game.Stored<int>("SumCoins"),
                       1000 - SpinController::spinPrice + Cn->TblSpin.at(wheelLevel - 1).Value5_Gold);
             // A second launch shows that the claim is cleared in the save too, and not just in
             // memory.
             EXPECT_FALSE(game.Relaunch().Load("WorldMap").Run(1s).Shows<TabClaimRewarSpin>()) << "nor twice";
         }},
        {"as the video that doubles a spin's prize is earned",
         {{"SumCoins", 1000}, {"LevelLast", wheelLevel}, {"TimeSaveSpin", today}},
         [](Game& game) {
             TapTheWheel(game);
             game.RunUntil([&] { return game.Shows<TabClaimRewarSpin>(); });
             game.Run(0.6s).Tap("TabClaimRewarSpin.OnClickClaimX2").Run(5.1s);
         },
         [](Game& game) {
             // The doubled prize must be stored without any tap that closes the video. The map
             // must then offer no claim, or the single prize would come on top.
             EXPECT_EQ(game.Stored<int>("SumCoins"),
                       1000 - SpinController::spinPrice + 2 * Cn->TblSpin.at(wheelLevel - 1).Value5_Gold);
             EXPECT_FALSE(game.Load("WorldMap").Run(1s).Shows<TabClaimRewarSpin>());
         }},
        {"after a hero is bought and upgraded",
         {{"SumCoins", startingGold}},
         [](Game& game) {
             game.Load("WorldMap").Run(1s).Tap("ButtonEvent.OnClickHero").Run(0.6s).Tap("Hero2");
             game.Tap("DialogUpdatetHero.OnClickBuyHero").Frames(2).Run(1s);
             game.Tap("DialogUpdatetHero.OnClickUpdate").Run(0.6s).Tap("DialogUpdateMoreHero.OnClickUpdate");
         },
         [](Game& game) {
             EXPECT_TRUE(Cn->Hero(2).IsUnlock);
             EXPECT_EQ(Cn->Hero(2).LevelHero, 2);
             EXPECT_EQ(game.Stored<int>("SumCoins"), startingGold - GoldSpent());
         }},
        {"after a daily mission is claimed",
         {{"LevelLast", 16},
          {"TimeSaveMission", "2026-01-05T08:00:00"},
          {"NumMission0", 2},
          {"OpenBosster4", 1}},
         [](Game& game) {
             game.Load("WorldMap").Run(1s).Tap("Missions").Run(0.6s).Tap("MissionChild.OnClickClaim");
         },
         [](Game& game) {
             EXPECT_EQ(game.Stored<int>("TimeCompleteMission0"), 1);
             EXPECT_GE(game.Stored<int>("SumCoins"), 50) << "its gold";
         }},
        {"after a booster pack is bought",
         {{"LevelLast", 20}, {"SumCoins", 630}, {"UserNameArena", "Player"}},
         [](Game& game) {
             game.Load("MenuPVP", PlayMode::PVP).Run(1s).Tap("BoosterCard").Run(0.6s);
             game.Tap("Booster4").Run(0.6s).Tap("BuyPack2");
         },
         [](Game& game) {
             EXPECT_EQ(game.Stored<int>("SumCoins"), 0);
             EXPECT_EQ(Cn->MyItem.NumBooster(4), 10);
         }},
        {"as a time challenge's last box breaks",
         {{"SumCoins", 5}, {"TutChallengeDone", 1}},
         [](Game& game) {
             game.InRoom("times: 30 20 12 6\n..S....K..K...\n##############", "LevelChallenge 7",
                         PlayMode::PlayChallengen);
             game.Press("X").Run(10s).Press("X");
             // Polling the stored value stops at the frame that writes it, so the gold and the
             // times have to be stored by that frame too.
             game.RunUntil([] { return Settings::GetInt("LevelLastChallenge") == 7; });
         },
         [](Game& game) {
             EXPECT_EQ(game.Stored<int>("SumCoins"), 5 + 150);
             EXPECT_EQ(game.Stored<int>("BestTimeLevelChallenge 7"), 2);
             EXPECT_GT(game.Stored<float>("LevelChallenge 7"), 0);
         }},
        {"as a video's reward is earned",
         {{"LevelLast", 16},
          {"TimeSaveMission", "2026-01-05T08:00:00"},
          {"NameMission2", 4},
          {"OpenBosster4", 1}},
         [](Game& game) {
             game.Load("WorldMap").Run(1s);
             RewardedVideo::Instance().ShowVideo(TypeVideo::FreeGold, "gold_free");
             game.Run(5.1s);
         },
         [](Game& game) {
             EXPECT_EQ(game.Stored<int>("SumCoins"), RewardedVideo::freeGold);
             EXPECT_EQ(game.Stored<int>("NumMission2"), 1) << "the watched video counts for its mission";
         }},
    };
    return points;
}

// The game is killed right after the frame of each moment, and opened again.
TEST(Kills, RightAfterAMomentOfWinningOrPayingLeaveASaveThatHoldsBothHalves) {
    for (const KillPoint& moment : KillPoints()) {
        const ScratchFolder folder;
        const Play play = [&](Game game, const std::function<void()>& announce) {
            moment.playUpTo(game);
            announce();
            // Holds the game still after the announcement, so no later frame can complete a
            // half-done save before the kill. The loop is needed because pause returns after a
            // handled signal.
            for (;;) pause();
        };
        PlayUntilKilled(folder.path, 1, 0us, moment.stored, play);
        auto game = Launch({}, {.dataFolder = folder.path});
        SCOPED_TRACE(moment.name);
        moment.expect(game);
    }
}

// A match is killed on the guest's side while it waits for the race, while it runs, or once it is won, at a
// random moment of its frames. The save that is opened again holds what the host's panel says of the guest.
TEST(Kills, InAnArenaMatchLeaveTheRatingThatTheOpponentSees) {
    enum Moment { BeforeTheRace, InTheRace, AfterAWin, moments };
    std::mt19937 random;
    // The enumerator moments is the number of real moments before it, so a full run visits each of
    // them Thoroughness() times.
    for (int kill = 0; kill < moments * Thoroughness() && !HasFailure(); ++kill) {
        const auto moment = Moment(kill % moments);
        Duel duel;
        Rival &host = duel.host, &guest = duel.guest;
        duel.Enter();
        duel.Meet();
        if (moment == BeforeTheRace) {
            duel.Until([&] { return guest.Ask({"scene"}).Text().starts_with("Level"); });
        } else {
            duel.AwaitStart();
        }
        // Before the race the host wins as the one who was left alone.
        if (moment != BeforeTheRace) {
            const Rival& winner = moment == AfterAWin ? guest : host;
            duel.Approach({&winner});
            winner.PlaceAt("VictoryPoint", "Goal");
        }
        if (moment == AfterAWin) duel.Until([&] { return guest.Reads("You win!"); });
        // The kill falls 0 to 19.999 ms into a run command, so it can hit the middle of a frame.
        guest.KillDuring({"run", 1}, 1us * (random() % 20'000));

        const bool guestWon = moment == AfterAWin;
        duel.Until([&] { return host.Reads(guestWon ? "You lose" : "You win!"); });
        const Rival reopened = duel.Reopened(2);
        // The rating moves by 15 from 1000, so 1015 or 985 must stand both on the host's panel and
        // in the guest's own save, although the guest was killed.
        EXPECT_TRUE(host.Reads(guestWon ? "1015(+15)" : "985(-15)")) << "at moment " << moment;
        EXPECT_EQ(reopened.Stored("NumPointArena"), guestWon ? 1015 : 985) << "at moment " << moment;
        EXPECT_EQ(reopened.Stored("NumGoldArena"), guestWon ? 10 : 0) << "at moment " << moment;
    }
}

}  // namespace
