#include <arpa/inet.h>
#include <gmock/gmock.h>

#include "online/test_device.h"
#include "support/servers/faulty_server.h"
#include "support/servers/test_server.h"
#include "wire/codec.h"
#include "wire/paths.h"

using namespace std::chrono_literals;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::Not;

namespace {

const std::string board = "TopRankPvP";

// Sends the bytes from that loopback address, and gives all that comes back.
std::string ExchangeFrom(const char* from, int port, std::string_view request) {
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in own{.sin_family = AF_INET}, server{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, from, &own.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    std::string answer;
    if (bind(handle, reinterpret_cast<sockaddr*>(&own), sizeof own) == 0 &&
        connect(handle, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0) {
        send(handle, request.data(), request.size(), MSG_NOSIGNAL);
        shutdown(handle, SHUT_WR);
        std::array<char, 4096> part;
        for (ssize_t count; (count = recv(handle, part.data(), part.size(), 0)) > 0;)
            answer.append(part.data(), count);
    }
    close(handle);
    return answer;
}

// Requests as an eavesdropper or a forger would send them, straight to the port.
class Sender {
public:
    explicit Sender(const TestServer& server, const std::string& device = "device",
                    const char* from = "127.0.0.1", std::string forwardedFor = "")
        : port(server.Port()),
          from(from),
          forwardedFor(std::move(forwardedFor)),
          signer(ShippedConfiguration().keys, device) {}

    std::string Sign(const wire::ScoreRequest& request, DateTime at = UtcNow()) const {
        return signer.Sign(wire::Encode(request), at);
    }

    int StatusOf(const std::string& signedRequest) const {
        const std::string forwarded = forwardedFor.empty() ? "" : "X-Forwarded-For: " + forwardedFor + "\r\n";
        const std::string answer =
            ExchangeFrom(from, port,
                         fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}",
                                     wire::paths::scores, forwarded, signedRequest.size(), signedRequest));
        return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
    }

    int Save(const std::string& user, int value, const std::string& name = "Name") const {
        return StatusOf(
            Sign(wire::SaveScore{board, {.user = user, .value = value, .name = name, .avatar = 1}}));
    }

private:
    int port;
    const char* from;
    std::string forwardedFor;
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
    EXPECT_THAT(server.Log(), Not(ContainsRegex("warning|error"))) << "refusals are no trouble of the server";
}

TEST(ScoreService, BehindAProxyEachClientCountsByTheAddressThatTheProxyAdded) {
    TestServer server({"--proxy", "127.0.0.5"});
    const auto newScores = [&](const char* from, const std::function<std::string(int)>& forwarded) {
        int saved = 0;
        for (int device = 1; device <= 12; ++device) {
            const std::string name = fmt::format("{} {}", forwarded(device), device);
            saved += Sender(server, name, from, forwarded(device)).Save(name, 1000) == 200;
        }
        return saved;
    };
    EXPECT_EQ(newScores("127.0.0.5", [](int client) { return fmt::format("6.6.6.6, 10.0.0.{}", client); }),
              12);
    EXPECT_EQ(newScores("127.0.0.5", [](int) { return "6.6.6.6, 10.0.1.1"; }), 10);
    // Anyone else may write the header, and is not believed.
    EXPECT_EQ(newScores("127.0.0.6", [](int client) { return fmt::format("10.0.2.{}", client); }), 10);
}

TEST(ScoreService, OneAddressCannotKeepTheBoardBusyForOthers) {
    TestServer server({"--score-requests-per-minute", "300"});
    const Sender busy(server, "busy", "127.0.0.7"), other(server, "other", "127.0.0.8");
    int answered = 0;
    for (int request = 0; request < 100; ++request)
        answered += busy.StatusOf(busy.Sign(wire::UserRank{board, "nobody"})) == wire::statusNoSuchScore;
    EXPECT_EQ(answered, 300 / 5);
    EXPECT_EQ(other.StatusOf(other.Sign(wire::UserRank{board, "nobody"})), wire::statusNoSuchScore);
}
