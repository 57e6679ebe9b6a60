#include <gmock/gmock.h>

#include "arena/duel.h"
#include "online/rooms.h"
#include "wire/vocabulary.h"

namespace {

using enum TypeItemSkillPlayer;

constexpr auto points = "NumPointArena", coins = "NumGoldArena";

// A device that speaks the arena's vocabulary to the real relay, and lies in it: everything it sends is
// something that the relay lets through.
class Hostile : public online::RoomListener {
public:
    explicit Hostile(const std::string& server) : rooms(wire::ServerAddress::Parse(server)) {
        rooms.Listen(*this);
        rooms.Connect();
    }

    void Poll() { rooms.Poll(1 / 60.0); }
    int Actor() const { return rooms.Me().actor; }

    online::Rooms rooms;

private:
    // The card of a stone thrower with two stones.
    void OnJoinedRoom() override {
        rooms.Publish({{wire::isPlayerReady, true},
                       {wire::playerLives, 10.f},
                       {wire::playerMaxLives, 10.f},
                       {wire::playerPosition, 0.f},
                       {wire::playerCheckWin, 0},
                       {wire::playerCheckLose, 0},
                       {wire::maxItemSkill, 2},
                       {wire::nameItemSkill, "booster1"},
                       {wire::playerPoint, 1000},
                       {wire::facebookName, "Mallory"},
                       {wire::avatarDefault, 1},
                       {wire::playerIdHero, 1},
                       {wire::playerLevelHero, "1"},
                       {wire::playerLevelMap, "70"},
                       {wire::playerLoadedLevel, true}});
        // And a walkover, before anyone has had the time to wait for anyone.
        rooms.Publish({{wire::playerCheckWin, 1}});
    }
};

template <int matchSeconds>
class AgainstAHostile : public testing::Test {
protected:
    AgainstAHostile() : hostile(duel.server.Address()) {}

    // The hostile device runs beside the game, a frame for each of the game's turns.
    void Until(const std::function<bool()>& condition, Seconds limit = 120s) {
        duel.Until(
            [&] {
                hostile.Poll();
                return condition();
            },
            limit);
    }
    void Run(Seconds time) {
        for (Seconds left = time; left > 0s; left -= 0.1s) duel.Run(0.1s), hostile.Poll();
    }

    void Start() {
        duel.Enter(honest, "Honest", Null);
        honest.Tap("FindMatch");
        Until([&] { return honest.Find("LobbyManagerPVP")["fields"]["isJoinedRoom"].Flag(); });
        hostile.rooms.JoinRandomRoom();
        Until([&] { return honest.CanTap("ButtonJump"); });
    }

    float Speed() const { return honest.Field("HorizontalMovement", "speed"); }
    float Goal() const {
        const Data points = honest.Ask({"find", "VictoryPoint"});
        for (const Data& point : points.Elements()) {
            if (point["name"].Text() == "Goal") return point["x"].Float();
        }
        throw std::runtime_error("there is no goal");
    }

    Duel duel{Seconds(matchSeconds)};
    Rival& honest = duel.host;
    Hostile hostile;
};

using AgainstAHostileClient = AgainstAHostile<20>;
using AgainstAHostileRacer = AgainstAHostile<600>;

TEST_F(AgainstAHostileClient, ForgedHitsFloodsAndFalseClaimsLeaveTheHonestPlayersMatchAsItWas) {
    Start();
    EXPECT_FALSE(honest.IsDecided());
    const int pointsBefore = honest.Stored(points), coinsBefore = honest.Stored(coins);
    const float speed = Speed();
    online::Rooms& lies = hostile.rooms;
    const int me = hostile.Actor();

    // A stone that claims to hit for ten, in a flood: one lands, for what a stone does.
    for (int each = 0; each < 20; ++each) lies.Call(wire::throwSkill, me, int(Stone), 10.f);
    Until([&] { return honest.Lives() < 10; });
    Run(2s);
    EXPECT_EQ(honest.Lives(), 7);

    // Items that are not its own, and effects that no item began.
    lies.Call(wire::throwSkill, me, int(StormHammer), 10.f);
    lies.Call(wire::slowPotionActive, me, -10.f);
    lies.Call(wire::posion, me, 10.f);
    lies.Call(wire::badSkillProgressbar, me);
    // More uses than it brought.
    lies.Publish({{wire::maxItemSkill, 1000}});
    // A win, at once and far from the goal.
    lies.Publish({{wire::playerCheckWin, 1}});
    Run(4s);
    EXPECT_EQ(honest.Lives(), 7);
    EXPECT_TRUE(honest.CanTap("ButtonJump"));
    EXPECT_FLOAT_EQ(Speed(), speed);
    EXPECT_FALSE(honest.IsDecided());

    // Its second stone is due after the rest; a third is one more than it had.
    lies.Call(wire::throwSkill, me, int(Stone), 10.f);
    Run(5.5s);
    lies.Call(wire::throwSkill, me, int(Stone), 10.f);
    Run(2s);
    EXPECT_EQ(honest.Lives(), 4);
    EXPECT_EQ(std::pair(honest.Stored(points), honest.Stored(coins)), std::pair(pointsBefore, coinsBefore));

    // At the time-out it claims the win from behind, with a boss that it has never reached beaten, and the
    // honest player, who is further on, wins.
    Until([&] { return honest.Reads("0:01"); }, 600s);
    lies.Publish({{wire::playerHealthBoss, 0.f}});
    lies.Publish({{wire::playerCheckWin, 1}});
    Until([&] { return honest.Reads("You win!"); });
    Run(1s);
    // From the loss that a match is stored as until it has a result.
    EXPECT_EQ(honest.Stored(points), 1015);

    // It can neither ask for a rematch in the honest player's name nor start one alone.
    lies.Call(wire::sendPlayAgain, lies.Other()->actor);
    lies.Call(wire::loadScene);
    Run(3s);
    EXPECT_TRUE(honest.Reads("You win!"));
    EXPECT_FALSE(honest.Reads("I want to play again?"));
}

// It stands at the start for as long as the quickest race takes, then says that it is at the goal.
TEST_F(AgainstAHostileRacer, AClaimFromTheGoalNeedsACourseThatLedThere) {
    Start();
    online::Rooms& lies = hostile.rooms;
    lies.Publish({{wire::playerPosition, honest.Find("HealthPlayer")["x"].Float()}});
    Run(20s);
    lies.Publish({{wire::playerPosition, Goal() - 1}});
    Run(0.5s);
    lies.Publish({{wire::playerCheckWin, 1}});
    Run(5s);
    EXPECT_FALSE(honest.IsDecided());

    duel.Approach({&honest});
    honest.PlaceAt("VictoryPoint", "Goal");
    Until([&] { return honest.Reads("You win!"); });
}

// It opens the room, so that it is the one to start the race, claims to have waited in vain the moment it is
// in, and never starts it.
TEST_F(AgainstAHostileRacer, AMasterThatNeverStartsTheRaceIsLeftAlone) {
    duel.Enter(honest, "Honest", Null);
    hostile.rooms.CreateRoom({.name = "Room 1",
                              .maxPlayers = 2,
                              .playerTtlMs = 100'000,
                              .emptyRoomTtlMs = 100'000,
                              .properties = {{wire::creatorPoints, 1000}, {wire::randomMap, 1}}});
    Until([&] { return hostile.rooms.InRoom(); });
    honest.Tap("FindMatch");
    Until([&] { return honest.Reads("Waiting Player"); });
    Run(14s);
    EXPECT_FALSE(honest.IsDecided());
    Until([&] { return honest.Reads("You win!") || honest.Reads("You lose"); });
    EXPECT_TRUE(honest.Reads("You win!"));
}

// It claims the win the moment that the relay says that the honest player's line is gone.
TEST_F(AgainstAHostileRacer, AClaimInAShortDropOfTheOtherLineIsJudgedAsAnyOther) {
    Start();
    honest.Ask({"network", false});
    honest.isFrozen = true;
    online::Rooms& lies = hostile.rooms;
    Until([&] { return lies.IsAway(lies.Other()->actor); }, 600s);
    lies.Publish({{wire::playerCheckWin, 1}});
    Run(0.5s);

    honest.isFrozen = false;
    honest.Ask({"network", true});
    Until([&] { return !honest.Reads("RECONNECTING"); });
    Run(3s);
    EXPECT_FALSE(honest.IsDecided());
}

}  // namespace
