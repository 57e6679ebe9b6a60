#include <gmock/gmock.h>

#include "online/game_services.h"
#include "online/test_device.h"
#include "support/servers/faulty_server.h"
#include "support/servers/test_server.h"

using namespace online;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

const std::string board = "TopRankPvP";

Answer<Score> Save(TestDevice& device, const std::string& user, int value) {
    return device.Ask<Score>(&ScoreBoard::Save, board,
                             Score{.user = user, .value = value, .name = "N" + user, .avatar = 3});
}

Answer<Score> RankOf(TestDevice& device, const std::string& user) {
    return device.Ask<Score>(&ScoreBoard::RankOf, board, user);
}

std::vector<std::string> Rows(const Answer<std::vector<Score>>& scores) {
    std::vector<std::string> rows;
    for (const Score& score : scores.value()) {
        rows.push_back(fmt::format("{} {} {} {}", score.rank, score.name, score.avatar, score.value));
    }
    return rows;
}

std::vector<std::string> Top(TestDevice& device, int season, int count = 1000) {
    return Rows(device.Ask<std::vector<Score>>(&ScoreBoard::Top, board, Season{season}, count));
}

}  // namespace

TEST(Season, TheBoundaryBelongsToTheNewSeason) {
    const DateTime boundary = *ParseDateTime("2019-06-17T00:01:00");
    EXPECT_EQ(Season::At(boundary - std::chrono::milliseconds(1)).number, 2);
    EXPECT_EQ(Season::At(boundary).number, 3);
    EXPECT_EQ(ToText(Season::At(boundary).End()), "2019-06-24T00:01:00");
}

TEST(ScoreBoard, AnEditEntersTheNewSeasonAndTheOldPlacesStandEvenAfterAKill) {
    TestServer server({"--now", "2019-06-20T12:00:00"});
    TestDevice device(server.Address());
    EXPECT_EQ(Season::At(device.Ask<DateTime>(&ScoreBoard::ServerTime).value()).number, 3);
    const std::string ann = Save(device, "ann", 1200).value().id;
    Save(device, "bob", 1100);
    Save(device, "cy", 1100);
    device.Ask<Score>(&ScoreBoard::Edit, ann, 1150);

    server.Restart({"--now", "2019-06-25T12:00:00"});
    EXPECT_THAT(Top(device, 4), IsEmpty());
    device.Ask<Score>(&ScoreBoard::Edit, ann, 900);

    EXPECT_THAT(Top(device, 3), ElementsAre("1 Nann 3 1150", "2 Nbob 3 1100", "3 Ncy 3 1100"));
    EXPECT_THAT(Top(device, 3, 1), ElementsAre("1 Nann 3 1150"));
    EXPECT_THAT(Top(device, 4), ElementsAre("1 Nann 3 900"));
    EXPECT_EQ(RankOf(device, "cy").value().rank, 2);
    EXPECT_EQ(RankOf(device, "ann").value().rank, 3);
}

TEST(ScoreBoard, OnlyItsOwnDeviceWithTheRightKeysChangesAScore) {
    TestServer server;
    auto otherBuild = ShippedConfiguration();
    otherBuild.keys.application.back() = '9';
    TestDevice owner(server.Address(), "owner"), thief(server.Address(), "thief");
    TestDevice stranger(server.Address(), "owner", otherBuild);
    const std::string id = Save(owner, "ann", 1200).value().id;

    for (const auto& attempt :
         {Save(thief, "ann", 1), thief.Ask<Score>(&ScoreBoard::Edit, id, 1), Save(stranger, "ann", 1),
          Save(owner, "ann", INT32_MAX), Save(owner, "", 1)}) {
        EXPECT_FALSE(attempt);
        EXPECT_EQ(attempt.failure, Failure::Refused);
    }
    EXPECT_EQ(RankOf(thief, "ann").value().value, 1200);
    EXPECT_EQ(Save(owner, "ann", 1210).value().id, id) << "a repeated save is the same score";
    EXPECT_THAT(server.Log(), Not(ContainsRegex("warning|error"))) << "refusals are no trouble of the server";
}

TEST(ScoreBoard, OnlyTheBoardItselfSaysThatThereIsNoSuchScore) {
    TestServer server;
    TestDevice device(server.Address());
    EXPECT_EQ(RankOf(device, "nobody").failure, Failure::NoSuchScore);
    EXPECT_EQ(device.Ask<Score>(&ScoreBoard::Edit, "unknown", 5).failure, Failure::NoSuchScore);

    server.Kill();
    FaultyServer lost(FaultyServer::Reply{"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"});
    FaultyServer portal(FaultyServer::Reply::Ok("<html>Please log in</html>"));
    for (const std::string& address : {server.Address(), lost.Address(), portal.Address(), std::string()}) {
        TestDevice unlucky(address);
        const auto answer = RankOf(unlucky, "nobody");
        EXPECT_FALSE(answer);
        EXPECT_EQ(answer.failure, Failure::NoAnswer) << address;
    }
}

TEST(GameServices, TheLeaderboardKeepsEachDevicesBest) {
    TestServer server;
    TestDevice ann(server.Address(), "ann"), bob(server.Address(), "bob");
    const auto report = [](TestDevice& device, int level, const std::string& name) {
        bool reported = false;
        device.gameServices.ReportScore(level, name, 1, [&](bool succeeded) { reported = succeeded; });
        device.PollUntil([&] { return reported; });
    };
    report(ann, 12, "Ann");
    report(bob, 7, "Bob");
    report(ann, 3, "Annie");

    EXPECT_THAT(Rows(bob.Ask<std::vector<Score>>(&ScoreBoard::TopOfAllTime, "Levels", 10)),
                ElementsAre("1 Annie 1 12", "2 Bob 1 7"));
}
