/*
 * Lets several clients play against a test server and checks what each hears and in which order.
 * Lines about a player begin with the actor number and lines about the room with 0, followed by
 * the event or the property and its value. Most steps end in a wait such as UntilHeard, because
 * messages arrive while the clients are being run. Match begins with ann as actor 1 and bob as
 * actor 2 in one room.
 */
#include <gmock/gmock.h>

#include "online/test_player.h"
#include "support/servers/faulty_server.h"
#include "support/servers/test_server.h"

using testing::ElementsAre;
using testing::IsEmpty;
using namespace wire;

namespace {

struct Match : testing::Test {
    Match() { ann.Meet(bob); }

    // Declared before the players, so it exists when they take its address and outlives them.
    TestServer server;
    TestPlayer ann{server.Address()};
    TestPlayer bob{server.Address()};
};

}  // namespace

TEST(Matchmaking, PlayersWhoSearchAtOnceMeetAndSeeWhatWasPublishedBefore) {
    TestServer server;
    TestPlayer ann(server.Address()), bob(server.Address()), cy(server.Address()), dee(server.Address());
    // Both are connected before either searches, so that the two searches really overlap.
    TestPlayer::Until([&] { return ann.rooms.IsConnected() && bob.rooms.IsConnected(); });
    ann.rooms.JoinRandomRoom();
    bob.rooms.JoinRandomRoom();
    TestPlayer::Until([&] { return ann.rooms.Other() && bob.rooms.Other(); });
    EXPECT_NE(ann.rooms.IsMasterClient(), bob.rooms.IsMasterClient());

    cy.Search();
    cy.rooms.Publish({{facebookName, "Cy"}});
    cy.UntilHeard("1 FacebookName=Cy");
    dee.Search();
    // Dee joined after Cy had published, so the name must come with the room.
    EXPECT_EQ(dee.rooms.Other()->properties.Get(facebookName), "Cy");
    EXPECT_EQ(dee.rooms.RoomProperties().Get(randomMap), 5);
    EXPECT_LT(dee.rooms.NetworkTime(), 5);
    EXPECT_NEAR(dee.rooms.NetworkTime(), cy.rooms.NetworkTime(), 0.25);
    // The count covers all rooms: ann shares hers with bob alone and still sees 4.
    TestPlayer::Until([&] { return ann.rooms.PlayersOnline() == 4; });
}

TEST(Matchmaking, NobodyJoinsAClosedRoomOrASearchThatWasCalledOff) {
    TestServer server;
    TestPlayer ann(server.Address()), bob(server.Address()), cy(server.Address());
    ann.Search();
    ann.rooms.CloseRoom();
    // Ann hears her own call once the server has handled it, and with it the CloseRoom sent
    // before. Without this wait cy's search could get in first.
    ann.rooms.Call(holyWater);
    ann.UntilHeard("1 HolyWater");

    TestPlayer::Until([&] { return bob.rooms.IsConnected(); });
    bob.rooms.CreateRoom({.properties = {{randomMap, 1}}});
    // Leaving before any answer has come calls the first request off, so bob must not end up in
    // that room.
    bob.rooms.LeaveRoom();
    bob.rooms.CreateRoom({.properties = {{randomMap, 8}}});
    bob.UntilHeard("no room");
    EXPECT_FALSE(bob.rooms.InRoom());

    cy.Search();
    // Cy is alone: neither ann's closed room nor anything left by bob was open to join.
    EXPECT_EQ(cy.rooms.Players().size(), 1u);
}

TEST_F(Match, BothHearOneOrderWhileOwnWritesShowAtOnce) {
    for (int round = 0; round < 10; ++round) {
        ann.rooms.Publish({{playerCheckWin, 1}});
        bob.rooms.PublishFor(1, {{playerCheckWin, 0}});
        bob.rooms.Publish({{maxItemSkill, round}});
        ann.rooms.Call(posion, 1, 2.f);
    }
    // Ann's own value shows without waiting, although bob has been writing 0 to the same property.
    EXPECT_EQ(ann.rooms.Me().properties.Get(playerCheckWin), 1);
    TestPlayer::Until([&] {
        // Checked on every pass, because the echoes of rounds 0 to 8 arrive after bob has already
        // written 9.
        EXPECT_EQ(bob.rooms.Me().properties.Get(maxItemSkill), 9) << "an echo undid a later write";
        // Ten rounds of four messages make 40, and each player hears their own as well.
        return ann.heard.size() == 40 && bob.heard.size() == 40;
    });
    // Ann and bob wrote conflicting values to one property, so their copies agree only if both
    // heard the writes in the same order.
    EXPECT_EQ(ann.heard, bob.heard);
    EXPECT_EQ(ann.rooms.Me().properties, bob.rooms.Other()->properties);
}

TEST_F(Match, FramesThatOutrunTheLineAreMergedAndTheLastValuesArrive) {
    // These are 10,000 updates in a burst. Merging must keep what bob hears below 1000 lines,
    // while the call sent last may not overtake the final position.
    for (int frame = 1; frame <= 5000; ++frame) {
        ann.rooms.Publish({{playerPosition, static_cast<float>(frame)}});
        ann.rooms.Publish({{playerCheckWin, 1}});
    }
    ann.rooms.Call(holyWater);
    bob.UntilHeard("1 HolyWater");
    EXPECT_EQ(bob.rooms.Other()->properties.Get(playerPosition), 5000);
    EXPECT_LT(bob.heard.size(), 1000u);
    EXPECT_TRUE(ann.rooms.InRoom());
}

TEST(BadLine, LostPositionsAreMadeGoodInOrderTheLastOnesToo) {
    TestServer server;
    // Only ann goes through this line, so a loss hits her own positions on the way out and bob's
    // on the way in.
    LossyLine line(server.Port());
    TestPlayer ann(line.Address()), bob(server.Address());
    ann.Meet(bob);
    std::vector<std::string> said;
    const auto move = [&](TestPlayer& player, int x, bool lost) {
        line.isDown = lost;
        player.rooms.Publish({{playerPosition, static_cast<float>(x)}});
        said.push_back(fmt::format("{} PlayerPosition={}", player.rooms.Me().actor, x));
        // Longer than positions are merged for.
        TestPlayer::For(0.06);
        line.isDown = false;
    };

    // Moves 0, 3, 6 and 9 are lost, two by each player, so gaps occur in both directions.
    for (int x = 0; x < 12; ++x) move(x % 2 == 0 ? ann : bob, x, x % 3 == 0);
    for (TestPlayer* last : {&ann, &bob}) {
        // Nothing follows this position that would reveal the gap, yet it has to be made good.
        move(*last, 99, true);
        TestPlayer::Until([&] { return ann.heard.size() >= said.size() && bob.heard.size() >= said.size(); });
    }
    // The order between the two players is up to the server; what counts is that nothing is
    // missing or doubled and that both heard the same order.
    EXPECT_THAT(ann.heard, testing::UnorderedElementsAreArray(said));
    EXPECT_EQ(ann.heard, bob.heard);

    // Ann leaves right after a lost position that she can no longer send again. Her last property
    // must reach bob all the same.
    move(ann, 100, true);
    ann.rooms.Publish({{playerCheckLose, 1}});
    ann.rooms.LeaveRoom();
    bob.UntilHeard("1 left");
    EXPECT_THAT(bob.heard, testing::Contains("1 PlayerCheckLose=1")) << "a gap held back the last words";
}

TEST_F(Match, MessagesWaitWhileASceneLoads) {
    bool loaded = false;
    // The hold sets in once bob has heard something, which here is the call to load the scene.
    bob.rooms.holdWhile = [&] { return !loaded && !bob.heard.empty(); };
    ann.rooms.Call(loadScene);
    ann.rooms.PublishForRoom({{startTime, 12.f}});
    // Ann hearing the start time proves that the server has passed it on, so bob's silence is due
    // to his hold.
    ann.UntilHeard("0 StartTime=12");
    bob.UntilHeard("1 LoadScene");
    EXPECT_THAT(bob.heard, ElementsAre("1 LoadScene"));

    loaded = true;
    bob.UntilHeard("0 StartTime=12");
}

TEST_F(Match, ARejoinMissesNothingAndRepeatsNothing) {
    ann.rooms.Call(holyWater);
    bob.UntilHeard("1 HolyWater");
    // The relay takes this one, but its echo is lost with the connection.
    bob.rooms.holdWhile = [] { return true; };
    bob.rooms.Call(speedPotionActive);
    ann.UntilHeard("2 SpeedPotionActive");
    bob.rooms.SetNetwork(false);
    // Released only after the network is off, so the held echo is gone and must come again with
    // the rejoin.
    bob.rooms.holdWhile = nullptr;

    // Published while offline, this has to be kept and sent after the rejoin.
    bob.rooms.Publish({{playerLives, 3.f}});
    ann.rooms.Publish({{playerCheckWin, 1}});
    ann.rooms.Publish({{playerCheckWin, 0}});
    ann.UntilHeard("1 PlayerCheckWin=0");
    EXPECT_FALSE(bob.rooms.InRoom());
    // While disconnected bob keeps his view of the room, with both players in it.
    EXPECT_EQ(bob.rooms.Players().size(), 2u);

    bob.rooms.SetNetwork(true);
    bob.rooms.ReconnectAndRejoin();
    ann.UntilHeard("2 PlayerLives=3");
    bob.UntilHeard("2 PlayerLives=3");
    // What bob missed comes first and in order, with both values of PlayerCheckWin, and his own
    // offline write comes last.
    EXPECT_THAT(bob.heard, ElementsAre("1 HolyWater", "disconnected", "rejoined", "2 SpeedPotionActive",
                                       "1 PlayerCheckWin=1", "1 PlayerCheckWin=0", "2 PlayerLives=3"));
    // Ann hears the potion once: the rejoin must not send again what the server had already taken.
    EXPECT_THAT(ann.heard, ElementsAre("1 HolyWater", "2 SpeedPotionActive", "1 PlayerCheckWin=1",
                                       "1 PlayerCheckWin=0", "2 PlayerLives=3"));
}

TEST_F(Match, WhoGivesUpALostRoomFreesTheSeatAtOnce) {
    ann.rooms.SetNetwork(false);
    ann.rooms.SetNetwork(true);
    // A plain Connect instead of a rejoin gives the seat up, so bob is told at once and becomes
    // master.
    ann.rooms.Connect();
    bob.UntilHeard("2 is master");
    EXPECT_THAT(bob.heard, ElementsAre("1 left", "2 is master"));
    EXPECT_THAT(ann.rooms.Players(), IsEmpty());
}

TEST_F(Match, ARestartedServerIsALostConnectionAndThenARefusedRejoin) {
    server.Restart();
    ann.UntilHeard("disconnected");
    // The restarted server no longer knows the room: the rejoin is refused, but the connection
    // itself stands.
    ann.rooms.ReconnectAndRejoin();
    ann.UntilHeard("no rejoin");
    EXPECT_TRUE(ann.rooms.IsConnected());
    EXPECT_THAT(ann.rooms.Players(), IsEmpty());
}

TEST(Seats, ADroppedPlayerStaysForTheTimeToLiveButAQuitterGoesAtOnce) {
    TestServer server;
    TestPlayer ann(server.Address(), 300), bob(server.Address()), cy(server.Address());
    ann.Meet(bob);
    {
        // The inner scope destroys the quitter right after its last message, which must still
        // arrive before the news that it left.
        TestPlayer quitter(server.Address());
        cy.Meet(quitter);
        quitter.rooms.Publish({{playerCheckLose, 1}});
    }
    cy.UntilHeard("2 left");
    EXPECT_THAT(cy.heard, ElementsAre("2 PlayerCheckLose=1", "2 left"));

    bob.rooms.SetNetwork(false);
    // Bob dropped out without leaving, so this line comes when his time has run out. After that
    // his seat is gone and the rejoin is too late.
    ann.UntilHeard("2 left");
    bob.rooms.SetNetwork(true);
    bob.rooms.ReconnectAndRejoin();
    bob.UntilHeard("no rejoin");
}
