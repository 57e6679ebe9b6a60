#include <gmock/gmock.h>

#include "online/test_device.h"
#include "support/servers/faulty_server.h"
#include "support/servers/test_server.h"
#include "wire/codec.h"
#include "wire/paths.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

const std::string board = "TopRankPvP";

// Requests as an eavesdropper or a forger would send them, straight to the port.
class Sender {
public:
    explicit Sender(const TestServer& server, const std::string& device = "device")
        : port(server.Port()), signer(ShippedConfiguration().keys, device) {}

    std::string Sign(const wire::ScoreRequest& request, DateTime at = UtcNow()) const {
        return signer.Sign(wire::Encode(request), at);
    }

    int StatusOf(const std::string& signedRequest) const {
        const std::string answer =
            ExchangeBytes(port, fmt::format("POST {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}",
                                            wire::paths::scores, signedRequest.size(), signedRequest));
        return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
    }

    int Save(const std::string& user, int value, const std::string& name = "Name") const {
        return StatusOf(
            Sign(wire::SaveScore{board, {.user = user, .value = value, .name = name, .avatar = 1}}));
    }

private:
    int port;
    wire::Signer signer;
};

std::vector<int> Values(TestDevice& device) {
    std::vector<int> values;
    const auto top = device.Ask<std::vector<online::Score>>(&online::ScoreBoard::TopOfAllTime, board, 10);
    for (const online::Score& score : top.value()) values.push_back(score.value);
    return values;
}

}  // namespace

TEST(ScoreService, ARequestCountsOnceAndOnlyWhileFresh) {
    TestServer server;
    const Sender sender(server);
    const std::string save =
        sender.Sign(wire::SaveScore{board, {.user = "ann", .value = 1200, .name = "Ann"}});
    EXPECT_EQ(sender.StatusOf(save), 200);
    EXPECT_EQ(sender.StatusOf(save), wire::statusStale) << "a repeat";
    for (const auto off : {-10min, 10min}) {
        EXPECT_EQ(sender.StatusOf(sender.Sign(wire::UserRank{board, "ann"}, UtcNow() + off)),
                  wire::statusStale);
    }

    // An edit that was overheard cannot undo a later one.
    TestDevice device(server.Address());
    const std::string id = device.Ask<online::Score>(&online::ScoreBoard::RankOf, board, "ann").value().id;
    const std::string overheard = sender.Sign(wire::EditScore{id, 1100});
    EXPECT_EQ(sender.StatusOf(overheard), 200);
    EXPECT_EQ(sender.StatusOf(sender.Sign(wire::EditScore{id, 1300})), 200);
    EXPECT_EQ(sender.StatusOf(overheard), wire::statusStale);
    EXPECT_THAT(Values(device), ElementsAre(1300));
}

TEST(ScoreService, AGameSignsAnewByTheServersClockWhenItsOwnIsOff) {
    TestServer server({"--now", "2019-06-20T12:00:00"});
    TestDevice device(server.Address());
    const auto save = [&](int value) {
        return device.Ask<online::Score>(&online::ScoreBoard::Save, board,
                                         online::Score{.user = "ann", .value = value, .name = "Ann"});
    };
    EXPECT_TRUE(save(1000));
    server.Restart({"--now", "2019-07-20T12:00:00"});
    EXPECT_TRUE(save(1010));
    EXPECT_THAT(Values(device), ElementsAre(1010));
}

TEST(ScoreService, NamesAreThoseThatTheLoginFormTakes) {
    TestServer server({"--new-scores-per-hour", "100"});
    const Sender sender(server);
    const std::pair<std::string, int> cases[] = {
        {"Ann", 200},
        {"Fourteen chars", 200},
        {"Zo\xc3\xab", 200},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
         "\xc3\xa9\xc3\xa9",
         200},
        {"Fifteen letters", 400},
        {"", 400},
        {"a\nb", 400},
        {"\x7f", 400},
        {"Ann\xe2\x80\xae"
         "1.exe",
         400},
        {"\xe2\x81\xa6"
         "Ann",
         400},
        {"\xff\xfe", 400},
        {"\xc0\xa0", 400},
        {"Ann\xc3", 400},
    };
    int user = 0;
    for (const auto& [name, status] : cases) {
        // One device holds only a few scores, so each name has its own.
        const Sender device(server, "device " + std::to_string(++user));
        EXPECT_EQ(device.Save(std::to_string(user), 1000, name), status) << testing::PrintToString(name);
    }
}

TEST(ScoreService, NeitherADeviceNorAnAddressCanFillTheBoardWithInventedPlayers) {
    TestServer server;
    const Sender one(server);
    for (int user = 1; user <= 4; ++user) EXPECT_EQ(one.Save(std::to_string(user), 1000), 200);
    EXPECT_EQ(one.Save("one more", 1000), wire::statusRefused);
    int written = 0;
    while (one.Save("1", 1001 + written) == 200 && written < 100) ++written;
    EXPECT_EQ(one.Save("1", 1), 429);
    EXPECT_EQ(written, 10 - 4) << "ten writes a minute";

    // Devices cost nothing to make, but their scores come from one address.
    int invented = 0;
    for (int device = 1; device <= 30; ++device) {
        const std::string name = "invented " + std::to_string(device);
        invented += Sender(server, name).Save(name, 5000) == 200;
    }
    EXPECT_EQ(invented, 10 - 4) << "ten new scores an hour";
    EXPECT_EQ(server.Log(), "");
}
