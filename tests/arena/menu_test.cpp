/*
 * Drives a single game through the way into the arena and its menu: the entry conditions, the
 * login, the tickets and the search for an opponent. Most tests begin in InArenaMenu, which skips
 * the login, and then chain taps and runs on the returned game, reading back stored values or
 * visible texts. Tests that need a room or the server's time start their own TestServer first and
 * pass its address on, so it outlives the game that uses it.
 */
#include <gmock/gmock.h>

#include "arena/lobby/lobby_manager_pvp.h"
#include "arena/menu/dialog_login_pvp.h"
#include "arena/menu/notices.h"
#include "arena/network/player_element_pvp.h"
#include "arena/season/time_rank_controller.h"
#include "services/settings/prompts.h"
#include "support/game.h"
#include "support/servers/test_server.h"

namespace {

constexpr auto tickets = "NumTicketArena";

// Opens the menu for a player who already has a name and an id; without a name the login dialog
// would stand in the way. A second of running lets the menu settle.
Game InArenaMenu(StoredValues stored = {}, GameOptions options = {}) {
    stored.insert(stored.end(), {{"UserNameArena", "Tester"}, {"RankIdLocal", "11000100000"}});
    return Launch(stored, std::move(options)).Load("MenuPVP").Run(1s);
}

TEST(ArenaEntry, AsksForTheVersionThenTheNetworkThenLevelTen) {
    // All three conditions fail at the start and are then met one by one, so each dialog also
    // shows which check comes first.
    auto game = Launch({{"LevelLast", 10}, {"ArenaModeServer", "2"}}).Network(false).Load("WorldMap").Run(1s);
    EXPECT_TRUE(game.Tap("Arena").Shows<DialogUpdateArena>());

    game.Set("ArenaModeServer", "1").Load("WorldMap").Run(1s);
    EXPECT_TRUE(game.Tap("Arena").Shows<DialogInternet>());

    game.Network(true).Load("WorldMap").Run(1s);
    EXPECT_TRUE(game.Tap("Arena").Run(0.5s).Reads("Completed Level 10"));

    // The last level must be 11, because 10 means that level 10 has been reached but not
    // completed.
    game.Set("LevelLast", 11).Load("WorldMap").Run(2s).Tap("Arena").Run(5s);
    EXPECT_EQ(game.Scene(), "MenuPVP");
    EXPECT_EQ(currentPlayMode, PlayMode::PVP);

    // No server answers here, and that must not keep the player in.
    EXPECT_EQ(game.Tap("Close").Run(5s).Scene(), "WorldMap");
}

TEST(ArenaLogin, TakesFourLettersDigitsOrBlanksOnce) {
    // Four blanks are accepted, so length and kind of character are all that counts.
    for (const char* name : {"abcd", "ab 12", "    "}) EXPECT_TRUE(IsValidArenaName(name)) << name;
    // The accented letter shows that only plain Latin letters count.
    for (const char* name : {"", "abc", "abcd-", "<b>ab", "ébcd"})
        EXPECT_FALSE(IsValidArenaName(name)) << name;

    auto game = Launch().Load("MenuPVP").Run(1s);
    // Three letters leave the button disabled; the "n" typed next completes "Fenn".
    EXPECT_FALSE(game.Type("Fen").FindButton("Enter")->enabled);
    game.Type("n").Tap("Picture").Run(1s).Tap("Avatar7").Tap("Picture").Run(1s);
    // The picture list has been opened twice, and must hold nine entries and not eighteen.
    EXPECT_EQ(FindAll<AvatarItemDefault>().size(), 9u);
    game.Tap("Avatar9").Tap("Enter");

    EXPECT_FALSE(game.Relaunch().Load("MenuPVP").Shows<DialogLoginPVP>());
    EXPECT_EQ(game.Stored<std::string>("UserNameArena"), "Fenn");
    EXPECT_EQ(game.Stored<int>("SaveAvatarDefault"), 9);
    EXPECT_THAT(game.Stored<std::string>("RankIdLocal"), testing::MatchesRegex("[0-9]{11,12}"));
}

TEST(ArenaTickets, FiveAtFirstAndTwoOnEachNewDay) {
    auto game = InArenaMenu();
    EXPECT_EQ(game.Stored<int>(tickets), 5);
    // An hour later is no new day, so nothing is added.
    EXPECT_EQ(game.Relaunch(1h).Load("MenuPVP").Stored<int>(tickets), 5);
    // A whole week away brings two tickets, 5 + 2 = 7, not two for each day missed. The second
    // load on the same day adds nothing.
    EXPECT_EQ(game.Relaunch(7 * 24h).Load("MenuPVP").Load("MenuPVP").Stored<int>(tickets), 7);
    // An older stored date makes today a new day again: 7 + 2 = 9.
    EXPECT_EQ(game.Set("DateTimeTicketArena", "5/1/26").Load("MenuPVP").Load("MenuPVP").Stored<int>(tickets),
              9);
}

TEST(ArenaTickets, WithoutOneTheSearchOffersThePacks) {
    // With this flag set the five first tickets are not given, so the player starts with none.
    auto game = InArenaMenu({{"SetTicketArena", 1}, {"SumCoins", 300}});
    EXPECT_TRUE(game.Tap("FindMatch").Run(1s).Shows<DialogBuyTicketArena>());
    // The pack costs all 300 and brings one ticket. The second purchase, with an empty purse, must
    // change neither number.
    game.Tap("Buy");
    EXPECT_EQ(std::pair(game.Stored<int>(tickets), game.Stored<int>("SumCoins")), std::pair(1, 0));

    game.Tap("MoreTickets").Run(1s).Tap("Buy").Tap("Close");
    EXPECT_EQ(std::pair(game.Stored<int>(tickets), game.Stored<int>("SumCoins")), std::pair(1, 0));
    EXPECT_TRUE(game.Tap("FindMatch").Run(1s).Reads("Matching...1"));
}

TEST(Lobby, ASearchEndsOnASecondPressOrAfterAHundredSeconds) {
    const TestServer server({"--now", "2026-01-06T10:00:00"});
    auto game = InArenaMenu({}, {.server = server.Address()});
    game.Tap("FindMatch").Run(3.1s);
    EXPECT_TRUE(ArenaRooms().InRoom());
    // A second press leaves the room and takes the button away for a moment, so the next search
    // starts two seconds later.
    game.Tap("FindMatch").Run(1s);
    EXPECT_FALSE(ArenaRooms().InRoom() || game.FindButton("FindMatch"));

    // At 99 seconds the search still runs; 2 more take it past the hundred.
    EXPECT_TRUE(game.Run(2s).Tap("FindMatch").Run(99s).Reads("Matching...99"));
    EXPECT_TRUE(game.Run(2s).Reads("Find Match"));
    EXPECT_FALSE(ArenaRooms().InRoom());
    // The count begins again at 1, and neither the cancelled nor the expired search has cost a
    // ticket.
    EXPECT_TRUE(game.Tap("FindMatch").Run(1s).Reads("Matching...1"));
    EXPECT_EQ(game.Stored<int>(tickets), 5);
}

TEST(Lobby, APlayersCardHoldsAllThatHeBringsAndHisScoreAddsUp) {
    const TestServer server({"--now", "2026-01-06T10:00:00"});
    auto game = InArenaMenu({{"NumPointArena", 1200}, {"LevelLast", 11}}, {.server = server.Address()});
    game.Tap("BoosterCard").Run(1s).Tap("Booster2").Tap("Close").Tap("FindMatch");
    // The player's card can be read only inside a room, so the test stops here if none is joined.
    ASSERT_TRUE(game.RunUntil([] { return ArenaRooms().InRoom(); }, 60s));

    const wire::Player& me = ArenaRooms().Me();
    EXPECT_TRUE(me.properties.Get(wire::isPlayerReady));
    EXPECT_EQ(me.properties.Get(wire::facebookName), "Tester");
    EXPECT_EQ(me.properties.Get(wire::nameItemSkill), "booster2");
    EXPECT_EQ(me.properties.Get(wire::maxItemSkill), game.Stored<int>("NumBooster2"));
    EXPECT_EQ(me.properties.Get(wire::playerPoint), 1200);

    // The rating from the card and the 15 scored are added, 1200 + 15 = 1215, while the bonus
    // alone stays readable.
    ScoreExtensions::AddScore(me, 15);
    EXPECT_EQ(std::pair(ScoreExtensions::GetScore(me), ScoreExtensions::GetScoreBonus(me)),
              std::pair(1215, 15));
}

TEST(Lobby, ADeveloperMayTypeARating) {
    // Builds just enough of a menu for SavePoint. The manager is disabled so that it does not run
    // its usual course, and "Spare" fills the references that this test does not use.
    auto game = Launch({{"UserNameArena", "Tester"}}).LoadFixture(R"({"Menu": {
        "Canvas": {},
        "LobbyManagerPVP": {
            "enabled": false, "InsideRoomPanel": "Spare", "shadownMatching": "Spare", "loadingWait": "Spare",
            "listPosPlayer": ["Spare", "Spare"], "PlayerListEntryPrefab": "Arena/Menu/PlayerCard", "findMatch": "Save",
            "textMatch": "Save/Caption", "textPTest": "Save/Caption", "inputIDUnique": "Rating",
            "dataPointPVP": "DataPointPVP"
        },
        "children": {
            "Spare": {},
            "Rating": {"extends": "Gui/TextField", "position": [0, 100]},
            "Save": {"extends": "Gui/GreenButton", "$onClick": "LobbyManagerPVP.SavePoint"}
        }}})");
    EXPECT_EQ(game.Tap("Rating").Type("1350").Tap("Save").Stored<int>("NumPointArena"), 1350);
    // Text that is no number leaves the stored 1350 alone.
    EXPECT_EQ(game.Tap("Rating").Type("x").Tap("Save").Stored<int>("NumPointArena"), 1350);
}

TEST(Lobby, NoSearchStartsInASeasonsLastHour) {
    // Half an hour before midnight on a Sunday, when the weekly season turns.
    const TestServer server({"--now", "2026-01-04T23:30:00"});
    auto game = InArenaMenu({}, {.server = server.Address()});
    game.The<TimeRankController>().OnClickButtonRank();
    // The refusal depends on the server's time, so the search may be pressed only after that time
    // has arrived.
    ASSERT_TRUE(game.RunUntil([&] { return game.The<TimeRankController>()._isLoadTime; }, 60s));
    EXPECT_TRUE(game.Tap("FindMatch").Shows<DialogPauseRank>());
}

}  // namespace
