/*
 * Plays whole matches between two running games, host and guest, that meet through one server,
 * after two plain checks of the rating table and the time-out rule. A test brings both into a race
 * with Start, or with Enter and Meet when it has to interfere before the race, then moves,
 * freezes, cuts off or kills one of them and waits with Until or AwaitResult, which names the
 * winner first. Two clocks matter: Run and Until advance game time, while sleep_for spends
 * wall-clock time, by which the server and the match clock go. Untouched ratings start at 1000, so
 * a first win between equals leaves 1015 and the loss 985.
 */
#include <gmock/gmock.h>

#include <thread>

#include "arena/duel.h"
#include "arena/match/time_out.h"
#include "arena/result/rating.h"

namespace {

// Keys of stored values. The arena's own coins are kept apart from the ordinary gold, which the
// tests read under "SumCoins".
constexpr auto points = "NumPointArena", coins = "NumGoldArena", tickets = "NumTicketArena";

// Puts the player at the first ring door and runs half a second, so that the game acts on the new
// position before the test goes on.
void EnterRing(Duel& duel, const Rival& rival) {
    rival.PlaceAt("MagicDoorPVP", "Door1");
    duel.Run(0.5s);
}

// Keeps the player's own x and changes the height alone, so the death happens at the place he had
// reached.
void Fall(const Rival& rival) { rival.Ask({"place", rival.Find("HealthPlayer")["x"], -200}); }

// The second between the two taps gives the pause panel time to open, since the button to
// surrender is on it.
void Surrender(Duel& duel, const Rival& rival) {
    rival.Tap("ButtonPause");
    duel.Run(1s);
    rival.Tap("Surrender");
}

TEST(Rating, TheChangeFollowsTheRowOfTheDifferenceAndWhoWasExpectedToWin) {
    // A row holds the largest difference it covers, then the win and loss for an upset, then those
    // for the expected outcome.
    const DataPointPVP table{{{50, {20, -18}, {10, -8}}, {200, {30, -28}, {5, -3}}}};
    // On equal ratings the own player counts as the favourite: he wins 10 but loses 18. A
    // difference of 50 still belongs to the first row, so 1000 beating 1050 gains 20, while 51
    // falls in the second, where the favourite gains 5 or loses 28. At 201 no row applies and the
    // change is 0.
    const std::tuple<int, int, bool, int> cases[] = {
        {1000, 1000, true, 10}, {1000, 1000, false, -18}, {1000, 1050, true, 20}, {1000, 1050, false, -8},
        {1051, 1000, true, 5},  {1051, 1000, false, -28}, {1000, 1201, true, 0},
    };
    for (const auto& [own, other, isWin, change] : cases) {
        EXPECT_EQ(table.GetPointWinLose(own, other, isWin), change) << own << " against " << other;
        // Both sides work out the result on their own, so one device's view of its opponent must
        // equal what the opponent finds for himself with the ratings swapped and the outcome
        // reversed.
        EXPECT_EQ(table.ResultOf(own, other, isWin).other.total,
                  table.ResultOf(other, own, !isWin).mine.total);
    }
    // A loss stops at zero: 5 against 40 is an expected defeat that costs 8, which would give -3
    // but yields 0. A rating that is already negative is left as it is, so -4 stays -4.
    for (const auto& [own, total] : {std::pair(5, 0), std::pair(0, 0), std::pair(-4, -4)}) {
        EXPECT_EQ(table.ResultOf(own, 40, false).mine.total, total);
        EXPECT_EQ(table.ResultOf(40, own, true).other.total, total);
    }
}

TEST(TimeOut, TheWeakerBossWinsThenTheLeadThenTheMasterClient) {
    // A standing is the boss's remaining health, then the distance reached. Health 3 beats 4
    // although 10 is far behind 90. Health 0 and -0.5 both mean a beaten boss and count as equal,
    // so 91 against 90 decides the second pair.
    const std::pair<Standing, Standing> winnerAndLoser[] = {
        {{3, 10}, {4, 90}}, {{0, 91}, {-0.5f, 90}}, {{8, 5}, {8, 4}}};
    for (const bool isMaster : {false, true}) {
        for (const auto& [winner, loser] : winnerAndLoser) {
            EXPECT_TRUE(WinsAtTimeOut(winner, loser, isMaster));
            EXPECT_FALSE(WinsAtTimeOut(loser, winner, isMaster));
        }
        // With nothing else to tell them apart the master client wins. The two devices pass
        // opposite flags, so they still agree on one winner.
        EXPECT_EQ(WinsAtTimeOut({8, 5}, {8, 5}, isMaster), isMaster);
    }
}

TEST(Match, TheFirstOverTheLineWinsAndTheRematchStartsAfresh) {
    Duel duel;
    const Rival &host = duel.host, &guest = duel.guest;
    duel.Start();
    // The start of the match takes one ticket of the five a new player has.
    EXPECT_EQ(host.Stored(tickets), 4);
    EXPECT_TRUE(host.Reads("Guest") && guest.Reads("Host"));

    // The other arrives a moment later, before either panel opens.
    duel.Approach({&guest, &host});
    guest.PlaceAt("VictoryPoint", "Goal");
    duel.Until([&] { return guest.IsDecided(); });
    host.PlaceAt("VictoryPoint", "Goal");
    duel.AwaitResult(guest, host);
    EXPECT_TRUE(host.Reads("1015(+15)") && host.Reads("985(-15)"));
    // The winner's 1015 comes with 10 arena coins; the loser gets none.
    EXPECT_EQ(std::pair(guest.Stored(points), guest.Stored(coins)), std::pair(1015, 10));
    EXPECT_EQ(std::pair(host.Stored(points), host.Stored(coins)), std::pair(985, 0));

    // The second press must neither withdraw the request nor stand in for the guest's consent: the
    // host stays on his result panel until the guest presses too.
    host.Tap("Rematch");
    host.Tap("Rematch");
    duel.Until([&] { return guest.Reads("I want to play again?"); });
    EXPECT_TRUE(host.Reads("You lose"));
    guest.Tap("Rematch");
    duel.AwaitStart();
    duel.Run(3s);
    // Three seconds into the rematch neither the old result nor the old position at the goal may
    // decide it.
    EXPECT_FALSE(host.IsDecided());

    Surrender(duel, guest);
    duel.AwaitResult(host, guest);
    duel.Until([&] { return host.CanTap("Home") && guest.CanTap("Home"); });
    // From 985 against 1015, which makes it an upset.
    EXPECT_TRUE(guest.Reads("1004(+19)") && guest.Reads("998(-17)"));
    host.Tap("Home");
    // Once the host has gone to the menu there is nobody left to play again with, so the guest's
    // button must go dead as well.
    duel.Until([&] { return host.IsIn("MenuPVP") && !guest.CanTap("Rematch"); });
    EXPECT_EQ(host.Stored(points), 1004);
    EXPECT_EQ(host.Stored(coins), 10);

    host.Tap("OpenRanking");
    duel.Until([&] { return host.Reads("Guest"); });
    // 998 is the guest's new rating, so the list holds the results of both devices after the
    // second match.
    EXPECT_TRUE(host.Reads("Host") && host.Reads("998"));
}

TEST(Match, ThePilotWinsARaceByInputAlone) {
    Duel duel;
    duel.Start();
    // The pilot plays through input instead of being placed at the goal, which shows that the
    // course can be finished as a player would.
    EXPECT_TRUE(duel.guest.Ask({"pilot", 300})["won"].Flag());
    duel.AwaitResult(duel.guest, duel.host);
}

TEST(Match, TheRivalsBarFollowsTheHitsOnABoss) {
    Duel duel;
    duel.Start();
    EnterRing(duel, duel.guest);
    duel.guest.Ask({"pilot", 4});

    // Asks a game for the objects that carry a component and tells whether one with the given name
    // passes the check. Several may share a name, such as the many images called "Fill", so one
    // match is enough.
    const auto anyNamed = [](const Rival& rival, const char* component, const char* name, auto holds) {
        const Data found = rival.Ask({"find", component});
        return std::ranges::any_of(found.Elements(), [&](const Data& each) {
            return each["name"].Text() == name && holds(each["fields"]);
        });
    };
    // The boss is looked up in the guest's game and the bar in the host's, within the same poll,
    // so the comparison succeeds only when the fraction has crossed the network.
    duel.Until([&] {
        return anyNamed(duel.guest, "HealthCustom", "Boss", [&](const Data& boss) {
            // A boss with 30 of 40 health left gives 0.75, and the host must show exactly that.
            // The ends 0 and 1 are ruled out because a bar that no hit has moved could match them
            // by chance.
            const float left = boss["currentHealth"].Float() / boss["maximumHealth"].Float();
            const auto showsIt = [left](const Data& bar) { return bar["fillAmount"].Float() == left; };
            return left > 0 && left < 1 && anyNamed(duel.host, "Image", "Fill", showsIt);
        });
    });
}

TEST(Match, TheClockShowsItsLastTwentySeconds) {
    // Half a second in, a ten-minute match stands at 9:59 and a twenty-second one at 0:19. Looking
    // for both "9:" and "0:" therefore catches a clock that is shown too early as well as one that
    // is missing.
    for (const auto& [length, isShown] : {std::pair(600s, false), std::pair(20s, true)}) {
        Duel duel(length);
        duel.Start();
        duel.Run(0.5s);
        EXPECT_EQ(duel.host.Reads("0:") || duel.host.Reads("9:"), isShown);
    }
}

TEST(Match, AtTheTimeOutThePlayerInFrontWins) {
    // The clock keeps real time, so the guest takes the lead before it can start.
    Duel duel(1s);
    duel.Enter();
    duel.Meet();
    // LeaveBehind returns with the host frozen, which is why the flag is cleared below once the
    // guest has his lead.
    duel.LeaveBehind(duel.host);
    // Three units short of the door keeps the guest outside the ring, so distance decides and not
    // the health of a boss.
    duel.guest.PlaceAt("MagicDoorPVP", "Door1", -3);
    duel.Run(0.5s);
    duel.host.isFrozen = false;
    duel.AwaitResult(duel.guest, duel.host);
}

TEST(Match, AtTheTimeOutAPlayerWhoHurtHisBossBeatsOneWhoRanFurtherButDidNot) {
    // The clock keeps real time, which the games outrun.
    Duel duel(30s);
    Rival &host = duel.host, &guest = duel.guest;
    duel.Start();
    // Returns a door's x as the guest's game has it. The name must be that of a door in the scene,
    // since the found element is used without a check.
    const auto doorAt = [&](std::string_view name) {
        const Data doors = guest.Ask({"find", "MagicDoorPVP"});
        return (*std::ranges::find(doors.Elements(), name,
                                   [](const Data& door) { return door["name"].Text(); }))["x"]
            .Float();
    };
    // The host runs on past the ring, which the guest goes into.
    duel.RunTo({{&guest, doorAt("Door1") - 3}, {&host, doorAt("Door3") + 8}});
    EnterRing(duel, guest);
    guest.Ask({"pilot", 4});
    // The limit is in game time. The match lasts 30 seconds of real time, during which the games
    // may run through many more of their own, hence the wide margin.
    duel.Until([&] { return guest.Reads("You win!") && host.Reads("You lose"); }, 1200s);
}

TEST(Match, ADeathInTheRingCostsGoldOrFifteenSeconds) {
    Duel duel;
    const Rival& host = duel.host;
    // 70 pays for one return at 50 and leaves 20, too little for the second.
    host.Ask({"set", "SumCoins", 70});
    duel.Start();
    EnterRing(duel, host);
    const float doorstep = host.Find("HealthPlayer")["x"].Float();
    // The extra second after the offer appears lets it settle before it is tapped, and it counts
    // towards the fifteen seconds.
    const auto die = [&] {
        Fall(host);
        duel.Until([&] { return host.Reads("Keep going?"); });
        duel.Run(1s);
    };
    // Needs both signs: the offer alone disappears at the end of a match too, and lives alone
    // would not show that the panel is gone.
    const auto isBack = [&] { return !host.Reads("Keep going?") && host.Lives() > 0; };

    die();
    // Read after the death, so that coins picked up on the way cannot disturb the price checked
    // below.
    const int gold = host.Stored("SumCoins");
    host.Tap("Pay");
    // Four seconds is far less than the free wait, so a return within it has been paid for.
    duel.Until(isBack, 4s);
    EXPECT_NEAR(host.Find("HealthPlayer")["x"].Float(), doorstep, 2) << "the door has closed behind him";
    EXPECT_EQ(host.Stored("SumCoins"), gold - 50);

    duel.Run(3s);
    die();
    // With the purse too small the press must change nothing. After 1 + 12 = 13 seconds he is
    // still out, and the following 6 reach 19, past the fifteen after which he returns for free.
    host.Tap("Pay");
    duel.Run(12s);
    EXPECT_FALSE(isBack());
    duel.Until(isBack, 6s);
    EXPECT_EQ(host.Stored("SumCoins"), gold - 50);

    // The offer ends with the match.
    duel.Run(3s);
    die();
    Surrender(duel, duel.guest);
    duel.AwaitResult(host, duel.guest);
    EXPECT_FALSE(host.Reads("Keep going?"));

    // Two who ask for a rematch at once get it, and outside its ring every death is free.
    duel.guest.Ask({"network", false});
    duel.guest.Tap("Rematch");
    host.Tap("Rematch");
    duel.guest.Ask({"network", true});
    duel.AwaitStart();
    // Outside the ring no offer may appear. If one did, isBack would stay false beyond the 5
    // seconds allowed here.
    for (int death = 0; death < 5; ++death) {
        Fall(host);
        duel.Until([&] { return host.Lives() == 0; }, 2s);
        duel.Until(isBack, 5s);
        duel.Run(3s);
    }
}

TEST(Match, GoesOnWhenACutConnectionReturnsInTime) {
    Duel duel;
    duel.Start();
    duel.guest.Ask({"network", false});
    duel.Run(5s);
    // The player has 20 seconds of game time to return, so 5 seconds after the cut the countdown
    // shows 15.
    EXPECT_TRUE(duel.guest.Reads("RECONNECTING...15"));
    // The host moves on while the guest is away, so the guest comes back to a race that has
    // changed.
    EnterRing(duel, duel.host);

    duel.guest.Ask({"network", true});
    // The restored network is not enough; the player has to press the button to join the room
    // again.
    duel.guest.Tap("ButtonItemPVP.ButtonReJoin");
    duel.Until([&] { return !duel.guest.Reads("RECONNECTING"); });
    duel.Approach({&duel.guest});
    duel.guest.PlaceAt("VictoryPoint", "Goal");
    duel.AwaitResult(duel.guest, duel.host);
}

TEST(Match, IsLostWhenACutConnectionDoesNotReturn) {
    Duel duel;
    duel.Start();
    duel.guest.Ask({"network", false});
    // 19 seconds lie just inside the 20 allowed and 2 more just outside, which pins the limit from
    // both sides.
    duel.Run(19s);
    EXPECT_FALSE(duel.guest.Reads("You lose"));
    duel.Run(2s);
    EXPECT_TRUE(duel.guest.Reads("You lose"));
    duel.Until([&] { return duel.guest.CanTap("Home"); });
    EXPECT_EQ(duel.guest.Stored(points), 985);
    // The flag marks a result that has yet to reach the ranking server; without a connection it
    // has to stay set.
    EXPECT_EQ(duel.guest.Stored("UpdateRanking"), 1);

    // The host has heard nothing of the verdict and finishes his race in the ordinary way. Both
    // devices must still name the same winner.
    duel.Approach({&duel.host});
    duel.host.PlaceAt("VictoryPoint", "Goal");
    duel.AwaitResult(duel.host, duel.guest);

    // The next match knows nothing of the loss: a new cut is noticed.
    duel.guest.Ask({"network", true});
    duel.Until([&] { return duel.host.CanTap("Home"); });
    // Both go back through the menu instead of asking for a rematch, so the new match is made by a
    // fresh search.
    for (const Rival* rival : {&duel.host, &duel.guest}) rival->Tap("Home");
    duel.Until([&] { return duel.host.Reads("Player Online") && duel.guest.Reads("Player Online"); });
    duel.Meet();
    duel.AwaitStart();
    duel.guest.Ask({"network", false});
    duel.Until([&] { return duel.guest.Reads("RECONNECTING"); });
}

TEST(Match, QuittingLosesAMatchUnderWayButNotOneThatIsWon) {
    Duel duel;
    duel.Start();
    duel.guest.Ask({"quit"});
    // The game that quit is not run any further, so the host has to learn of the departure from
    // the server.
    duel.guest.isFrozen = true;
    duel.Until([&] { return duel.host.Reads("You win!"); });
    // The host quits too, but with his win already decided, so this must not cost him the match.
    duel.host.Ask({"quit"});

    // Reopened takes the player's number, 1 for the host and 2 for the guest, and starts his game
    // again, so the values come from what was stored and not from memory.
    EXPECT_EQ(duel.Reopened(2).Stored(points), 985);
    EXPECT_EQ(duel.Reopened(1).Stored(points), 1015);
}

// The relay notices a connection that has gone silent only after some seconds of the wall clock.
void CutOff(Rival& rival) {
    rival.Ask({"network", false});
    // A frozen game does not count down its own time to reconnect, so the loss has to be settled
    // without it.
    rival.isFrozen = true;
}

// Undoes CutOff, after which the game finds out what happened in its absence.
void Return(Rival& rival) {
    rival.isFrozen = false;
    rival.Ask({"network", true});
}

TEST(Match, APlayerWhoseConnectionIsGoneLosesAndSeesItWhenHeComesBack) {
    Duel duel;
    Rival &host = duel.host, &guest = duel.guest;
    duel.Start();
    CutOff(guest);
    duel.Until([&] { return host.Reads("You win!"); });
    // Gone as long by the wall clock as the time to come back; a shorter absence gives the other no walkover.
    std::this_thread::sleep_for(15s);

    Return(guest);
    duel.Until([&] { return guest.Reads("You lose"); });
    duel.Until([&] { return host.CanTap("Home") && guest.CanTap("Home"); });
    // The absent player is charged like any other loser and the winner is paid in full, though the
    // two devices settled the match at different times.
    EXPECT_EQ(std::pair(host.Stored(points), guest.Stored(points)), std::pair(1015, 985));
    EXPECT_EQ(std::pair(host.Stored(coins), guest.Stored(coins)), std::pair(10, 0));
    EXPECT_FALSE(host.CanTap("Rematch") && host.Reads("I want to play again?"));
}

TEST(Match, AtTheTimeOutAPlayerWhoseConnectionIsGoneLosesAtOnceHoweverFarAhead) {
    Duel duel(6s);
    Rival &host = duel.host, &guest = duel.guest;
    duel.Start();
    // Puts the guest in front, so that by the rule of distance he would win.
    guest.PlaceAt("MagicDoorPVP", "Door1", -3);
    duel.Run(0.5s);
    CutOff(guest);
    // The host is frozen as well, so the 6 seconds of the match run out during the 9 of the sleep
    // with neither game running.
    host.isFrozen = true;
    std::this_thread::sleep_for(9s);

    host.isFrozen = false;
    // The limit of 5 seconds shows that the host need not first wait out an absence: the time is
    // up and the opponent is gone.
    duel.Until([&] { return host.Reads("You win!"); }, 5s);
    Return(guest);
    duel.AwaitResult(host, guest);
}

TEST(Match, AGameKilledInTheRaceHasLostItAsTheOpponentsPanelSays) {
    Duel duel;
    duel.Start();
    // The process dies 20 ms into a request to run, so it gets no chance to store anything on the
    // way out. The loss must be found all the same when the game is opened again.
    duel.guest.KillDuring({"run", 5}, 20ms);
    duel.Until([&] { return duel.host.Reads("You win!"); });
    EXPECT_TRUE(duel.host.Reads("985(-15)"));
    EXPECT_EQ(duel.host.Stored(points), 1015);
    EXPECT_EQ(duel.Reopened(2).Stored(points), 985);
}

// The opponent goes on to the match, and wins it.
TEST(Match, APlayerWhoFleesTheFaceOffOrTheLoadingScreenHasLostTheMatch) {
    enum Flight { KillInTheFaceOff, KillWhileLoading, CutTheLineInTheFaceOff };
    for (const Flight flight : {KillInTheFaceOff, KillWhileLoading, CutTheLineInTheFaceOff}) {
        Duel duel;
        Rival& guest = duel.guest;
        duel.Enter();
        duel.Meet();
        // The other two flights happen straight after the players have met, while the face-off is
        // showing.
        if (flight == KillWhileLoading) duel.Until([&] { return guest.IsIn("LoadingScreenCustom"); });
        if (flight == CutTheLineInTheFaceOff) {
            guest.Ask({"network", false});
        } else {
            guest.KillDuring({"run", 1}, 20ms);
        }
        duel.Until([&] { return duel.host.Reads("You win!"); });
        EXPECT_EQ(duel.host.Stored(points), 1015);
        // A game whose line was cut is still running and can be asked for its rating; a killed one
        // has to be opened again first.
        const int stored =
            flight == CutTheLineInTheFaceOff ? guest.Stored(points) : duel.Reopened(2).Stored(points);
        EXPECT_EQ(stored, 985) << "flight " << flight;
    }
}

// The start time cannot reach a device whose connection is gone, and its absence is no sign of the other's.
TEST(Match, ADeviceThatLostItsLineBeforeTheStartRacesWhenItIsBack) {
    Duel duel;
    Rival &host = duel.host, &guest = duel.guest;
    duel.Enter();
    duel.Meet();
    duel.LeaveBehind(host);
    guest.Ask({"network", false});
    host.isFrozen = false;
    // 17 seconds stay within the 20 allowed for a return, so the guest is still counting down and
    // has not lost.
    duel.Run(17s);
    EXPECT_TRUE(guest.Reads("RECONNECTING"));

    guest.Ask({"network", true});
    guest.Tap("ButtonItemPVP.ButtonReJoin");
    duel.AwaitStart();
    duel.Run(3s);
    // Neither side may have taken the other's silence before the start for a defeat.
    EXPECT_FALSE(host.IsDecided() || guest.IsDecided());
    Surrender(duel, host);
    duel.AwaitResult(guest, host);
}

// It loses the room for both players, so that neither can win, or lose, the match.
TEST(Match, ARelayThatRestartsInTheRaceOrTheFaceOffCallsTheMatchOff) {
    for (const bool isRacing : {true, false}) {
        Duel duel;
        Rival &host = duel.host, &guest = duel.guest;
        duel.Enter();
        duel.Meet();
        // Without this step the restart falls into the face-off.
        if (isRacing) duel.AwaitStart();
        // One that has run for a few seconds of the wall clock, which the games outrun.
        std::this_thread::sleep_for(3s);
        duel.server.Restart({"--now", "2026-01-06T10:00:00"});
        // Both must land back at the search with 1000 points: no win, no loss and no player left
        // waiting in a room that is gone.
        duel.Until([&] { return host.Reads("Find Match") && guest.Reads("Find Match"); });
        EXPECT_EQ(std::pair(host.Stored(points), guest.Stored(points)), std::pair(1000, 1000))
            << (isRacing ? "in the race" : "in the face-off");
    }
}

TEST(Match, TheCoinsOfARaceStayOnTheCounterThroughADeathAndArePaidWithTheResult) {
    Duel duel;
    const Rival &host = duel.host, &guest = duel.guest;
    host.Ask({"set", "SumCoins", 500});
    // Adds the stored purse and the coins collected in the race, so the sum stays right whichever
    // of the two holds them.
    const auto counter = [&] { return host.Stored("SumCoins") + int(host.Field("GameManager", "Coins")); };
    duel.Start();
    // Away from the swords that lie about the start.
    host.Ask({"place", 90, 10});
    duel.Run(1s);
    const Data hero = host.Find("HealthPlayer");
    host.Ask({"spawn", "Pickups/Coin", hero["x"], hero["y"]});
    // The coin is worth 10, so 500 becomes 510 on the counter.
    duel.Until([&] { return host.Reads("510"); });

    host.Tap("ButtonShotKnife");
    duel.Run(0.2s);
    // Shows that the throw was carried out before the death. A sword picked up from the ground
    // would raise the number again, which is why the player stands elsewhere.
    ASSERT_LT(host.Field("GameManager", "Swords"), 3);
    Fall(host);
    duel.Until([&] { return host.Lives() == 0; });
    duel.Until([&] { return host.Lives() > 0; });
    // At least 510, because the player may touch further coins; what must not happen is that the
    // death takes the 10 away.
    EXPECT_GE(counter(), 510);

    duel.Approach({&guest});
    guest.PlaceAt("VictoryPoint", "Goal");
    duel.AwaitResult(guest, host);
    const int paid = host.Stored("SumCoins");
    EXPECT_GE(paid, 510);
    // Equal only if the race's own count went back to zero when it was paid. Left at 10 beside a
    // purse of 510, it would show 520.
    EXPECT_EQ(counter(), paid);
    host.Tap("Home");
    duel.Until([&] { return host.IsIn("MenuPVP"); });
    // Leaving the panel must not pay the same coins a second time.
    EXPECT_EQ(host.Stored("SumCoins"), paid);
}

TEST(Match, ARatingThatComesDownToNothingIsKept) {
    Duel duel;
    Rival &host = duel.host, &guest = duel.guest;
    guest.Ask({"set", points, 1});
    guest.Ask({"set", "UpdateRanking", 0});
    duel.Start();
    // The first defeat takes the rating from 1 to 0 and shows "0(-1)"; the second finds nothing
    // left to take and shows "0(0)". Each pass ends in a new race, which the next one surrenders.
    for (const int change : {-1, 0}) {
        Surrender(duel, guest);
        duel.AwaitResult(host, guest);
        EXPECT_TRUE(host.Reads(fmt::format("0({})", change)));
        duel.Until([&] { return host.CanTap("Home") && guest.CanTap("Home"); });
        for (const Rival* rival : {&host, &guest}) rival->Tap("Home");
        duel.Until([&] { return host.Reads("Player Online") && guest.Reads("Player Online"); });
        // Zero has to survive the return to the menu as a real rating and not be mistaken for a
        // missing one, which would put the player back at 1000.
        EXPECT_EQ(guest.Stored(points), 0);
        duel.Meet();
        duel.Until([&] { return host.Reads("0 Point"); });
        duel.AwaitStart();
    }
}

TEST(Rematch, WaitsForASlowDeviceAndALatePressOfTheOldPanelStartsNoOther) {
    Duel duel;
    Rival &host = duel.host, &guest = duel.guest;
    duel.Start();
    duel.Approach({&guest});
    guest.PlaceAt("VictoryPoint", "Goal");
    duel.AwaitResult(guest, host);

    host.Tap("Rematch");
    duel.Until([&] { return guest.Reads("I want to play again?"); });
    // The host presses once more before he hears of the guest's answer, which the guest loads slowly.
    host.Ask({"network", false});
    guest.Tap("Rematch");
    guest.isFrozen = true;
    host.Tap("Rematch");
    host.Ask({"network", true});
    duel.Until([&] { return host.Reads("Waiting Player"); });
    duel.Run(8s);
    // The host must wait for the guest: after 8 seconds the controls of the race are still out of
    // reach.
    EXPECT_FALSE(host.CanTap("ButtonJump"));

    guest.isFrozen = false;
    duel.AwaitStart();
    EXPECT_FALSE(host.IsDecided() || guest.IsDecided());
    Surrender(duel, host);
    duel.AwaitResult(guest, host);
    // The late press belonged to the old panel. Had it been kept, it would turn up here as a
    // request for yet another match.
    EXPECT_FALSE(host.Reads("I want to play again?") || guest.Reads("I want to play again?"));
}

TEST(Match, AnOpponentWhoNeverLoadsLosesAlsoIfHeTurnsUpLater) {
    Duel duel;
    duel.Enter();
    duel.Meet();
    duel.LeaveBehind(duel.guest);
    // After 14 seconds of waiting the host has not yet been given the win; it comes some time
    // later, in the wait below.
    duel.Run(14s);
    EXPECT_FALSE(duel.host.Reads("You win!"));
    duel.Until([&] { return duel.host.Reads("You win!"); });

    // A device that is that late is as late by the wall clock, which runs slower than the games.
    std::this_thread::sleep_for(12s);
    duel.guest.isFrozen = false;
    duel.AwaitResult(duel.host, duel.guest);
}

TEST(Match, TwoWhoWaitForEachOtherDoNotBothWin) {
    Duel duel;
    duel.Enter();
    duel.Meet();
    duel.LeaveBehind(duel.host);
    duel.host.Ask({"network", false});
    duel.host.isFrozen = false;
    // 4 on the countdown means that 16 of the 20 seconds are gone. The host can still return, but
    // the guest has already been declared the winner, so the host must accept that result and not
    // claim one himself.
    duel.Until([&] { return duel.host.Reads("RECONNECTING...4") && duel.guest.IsDecided(); });
    duel.host.Ask({"network", true});
    duel.AwaitResult(duel.guest, duel.host);
}

TEST(Season, PaysEachPlayerForHisPlaceOnce) {
    Duel duel;
    duel.Start();
    Surrender(duel, duel.host);
    duel.AwaitResult(duel.guest, duel.host);
    // Loads the menu afresh on both devices and waits until both show the text. The ranking button
    // is tapped only where it can be reached, since the menu may already have opened something
    // over it.
    const auto visitMenu = [&](std::string_view until) {
        for (const Rival* rival : {&duel.host, &duel.guest}) rival->Ask({"load", "MenuPVP", 0});
        duel.Run(1s);
        for (const Rival* rival : {&duel.host, &duel.guest}) {
            if (rival->CanTap("OpenRanking")) rival->Tap("OpenRanking");
        }
        duel.Until([&] { return duel.host.Reads(until) && duel.guest.Reads(until); });
    };
    duel.Until([&] { return duel.host.CanTap("Home") && duel.guest.CanTap("Home"); });
    visitMenu("1015");
    duel.Until([&] { return duel.guest.Stored("MyRanking") == 1; });

    // A week later by the server's date, so the season in which the match was played is over.
    duel.server.Restart({"--now", "2026-01-13T10:00:00"});
    visitMenu("Your final place");
    const auto paid = std::pair(duel.guest.Stored("SumCoins"), duel.host.Stored("SumCoins"));
    // First place pays more than second, but the loser is rewarded too.
    EXPECT_GT(paid.first, paid.second);
    EXPECT_GT(paid.second, 0);
    EXPECT_EQ(duel.guest.Stored(points), 1000);

    // A further visit must leave both purses as they were.
    visitMenu("Play a match");
    EXPECT_EQ(std::pair(duel.guest.Stored("SumCoins"), duel.host.Stored("SumCoins")), paid);
}

TEST(Lobby, APlayerWhoseOpponentLeavesBeforeTheMatchKeepsHisTicket) {
    Duel duel;
    duel.Enter();
    duel.Meet();
    duel.guest.Ask({"quit"});
    duel.guest.isFrozen = true;
    duel.Until([&] { return duel.host.Reads("Find Match"); });
    // The extra ten seconds would bring out a match that starts late or a ticket that is taken
    // afterwards.
    duel.Run(10s);
    EXPECT_TRUE(duel.host.CanTap("FindMatch"));
    EXPECT_EQ(duel.host.Stored(tickets), 5);
    // No match took place, for either of them.
    EXPECT_EQ(duel.host.Stored(points), 1000);
    EXPECT_EQ(duel.Reopened(2).Stored(points), 1000);
}

}  // namespace
