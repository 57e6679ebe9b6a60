/*
 * Plays the opponent over the same room protocol as the game. Search and Act start something,
 * Frame takes in the answers, and the listener methods react to them: they connect again, open a
 * room, introduce the player and report the level as loaded. Many of the published values are out
 * of range or malformed on purpose of the dice, so the game has to cope with them.
 */
#include "monkey/rival.h"

#include <thread>

#include "engine/time.h"

namespace {

constexpr int seatKeptMs = 100'000;

}  // namespace

Rival::Rival(const std::string& server, Dice& dice) : rooms(wire::ServerAddress::Parse(server)), dice(dice) {
    // Listens before it connects, so that no event of the connection is missed.
    rooms.Listen(*this);
    rooms.Connect();
}

// Waits in real time for an answer that is due, so that it arrives in the same frame however slow
// the server is. Without this a seed would be harder to repeat.
void Rival::Frame() {
    while (rooms.ExpectsAnswer()) std::this_thread::sleep_for(200us);
    rooms.Poll(Time::step);
}

// With no players there is no room to return to, so it only connects. Otherwise it tries to get
// its seat back.
void Rival::OnDisconnected() { rooms.Players().empty() ? rooms.Connect() : rooms.ReconnectAndRejoin(); }

// The other half of the time it does nothing and relies on a later Search.
void Rival::OnJoinRandomFailed() {
    if (dice.OneIn(2))
        rooms.CreateRoom({"Rival's", 2, seatKeptMs, seatKeptMs, {{wire::randomMap, dice.Between(1, 7)}}});
}

void Rival::OnJoinedRoom() {
    // Now and then it says nothing about itself, and the game must manage with an opponent without
    // properties.
    if (dice.OneIn(8)) return;
    rooms.Publish({{wire::facebookName, "Rival"},
                   {wire::playerIdHero, dice.Between(1, 8)},
                   {wire::playerPoint, dice.Among({-1'000'000, 0, 1000, 1'000'000})},
                   {wire::avatarDefault, dice.Between(0, 9)},
                   {wire::nameItemSkill, dice.Among({"", "0", "3", "99", "-1", "x"})},
                   {wire::playerLevelHero, dice.Among({"", "7", "x"})},
                   {wire::playerMaxLives, dice.Among({0.f, 10.f})}});
}

void Rival::OnPlayerPropertiesUpdate(const wire::Player& player, const wire::Properties& changes) {
    // Its own changes come back here too. Without the first test its answer below would set off
    // another one.
    if (player.actor == rooms.Me().actor || !changes.Get(wire::playerLoadedLevel)) return;
    rooms.Publish({{wire::playerLoadedLevel, true}});
    // Only the master client sets the start time, so the two players do not overwrite each
    // other's.
    if (rooms.IsMasterClient()) rooms.PublishForRoom({{wire::startTime, float(rooms.NetworkTime())}});
}

void Rival::Search() {
    if (!rooms.Other()) rooms.JoinRandomRoom();
}

std::string_view Rival::Act() {
    if (rooms.Players().empty()) return Search(), "searches";
    const int me = rooms.Me().actor;
    // Alone it rolls 1 to 3, so it leaves or drops out two times in three. With an opponent those
    // and the match calls take 6 chances in 60, and the rest, 3 among them, goes on to items and
    // moves.
    switch (dice.Between(1, rooms.Other() ? 60 : 3)) {
        case 1: return rooms.LeaveRoom(), "leaves";
        // Off and on again at once, which leaves it to the listener to find the way back.
        case 2: return rooms.SetNetwork(false), rooms.SetNetwork(true), "drops out";
        case 4:
            return rooms.Publish({{dice.OneIn(2) ? wire::playerCheckWin : wire::playerCheckLose, 1}}),
                   "claims";
        case 5: return rooms.Call(wire::sendPlayAgain, me), "asks for a rematch";
        case 6: return rooms.Call(wire::loadScene), "starts a rematch";
        case 7: return rooms.Call(wire::heathBarBossActive, me), "reaches the boss";
    }
    if (dice.OneIn(3)) return UseItem(), "uses an item";
    rooms.Publish({{wire::playerPosition, dice.Among({-100'000.f, 5.f, 80.f, 100'000.f})},
                   {wire::playerLives, dice.Among({-5.f, 0.f, 7.5f, 100'000.f})},
                   {wire::playerHealthBoss, dice.Among({-5.f, 0.f, 40.f})}});
    return "moves";
}

void Rival::UseItem() {
    const int me = rooms.Me().actor;
    switch (dice.Between(1, 8)) {
        case 1: return rooms.Call(wire::speedPotionActive);
        case 2: return rooms.Call(wire::holyWater);
        case 3: return rooms.Call(wire::goodSkillProgressbar, me);
        case 4: return rooms.Call(wire::badSkillProgressbar, me);
        case 5: return rooms.Call(wire::slowPotionActive, me, dice.Among({-10.f, -3.f, 0.f}));
        case 6: return rooms.Call(wire::posion, me, dice.Among({0.f, 1.f, 10.f}));
        case 7: return rooms.Call(wire::remendyPotion, me);
        default: return rooms.Call(wire::throwSkill, me, dice.Between(1, 8), dice.Among({0.f, 2.f, 10.f}));
    }
}
