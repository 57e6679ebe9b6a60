#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>

#include "base/text.h"
#include "online/test_device.h"
#include "support/mutations.h"
#include "support/servers/faulty_server.h"
#include "support/servers/test_server.h"
#include "wire/codec.h"
#include "wire/paths.h"

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

using namespace std::chrono_literals;

// A client socket from one of the many loopback addresses, so that a test can play several machines.
class Client {
public:
    Client(int port, const char* from) : handle(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in own{.sin_family = AF_INET}, server{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, from, &own.sin_addr);
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        if (bind(handle, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
            connect(handle, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
            throw std::runtime_error("cannot connect");
        }
    }
    Client(Client&& other) noexcept : handle(std::exchange(other.handle, -1)) {}
    ~Client() {
        if (handle >= 0) close(handle);
    }

    void Send(std::string_view bytes) const { send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // What has come within that time, up to the server's end of the connection.
    std::string Receive(std::chrono::milliseconds within) const {
        std::string received;
        const auto deadline = std::chrono::steady_clock::now() + within;
        for (auto left = within; left > 0ms; left = std::chrono::ceil<std::chrono::milliseconds>(
                                                 deadline - std::chrono::steady_clock::now())) {
            pollfd watched{handle, POLLIN};
            if (poll(&watched, 1, static_cast<int>(left.count())) <= 0) break;
            std::array<char, 4096> part;
            const ssize_t count = recv(handle, part.data(), part.size(), 0);
            if (count <= 0) break;
            received.append(part.data(), static_cast<size_t>(count));
        }
        return received;
    }

private:
    int handle;
};

std::string Post(const std::string& body) {
    return fmt::format("POST {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", wire::paths::scores, body.size(),
                       body);
}

}  // namespace

TEST(Server, TheDataFolderReplacesBuiltInContentAtOnce) {
    TestServer server;
    TestDevice device(server.Address());
    EXPECT_THAT(device.Get(wire::paths::settings).body, HasSubstr("VersionCode"));
    for (const char* document : {"first", "second"}) {
        server.Serve("remote_settings.json", document);
        EXPECT_EQ(device.Get(wire::paths::settings).body, document);
    }
}

TEST(Server, AnswersBadRequestsWith4xx) {
    TestServer server;
    const std::string requests[] = {
        "GET /quillbrook/../scores.sqlite HTTP/1.1\r\n\r\n",
        "GET /quillbrook/assetbundle/%2e%2e/scores.sqlite HTTP/1.1\r\n\r\n",
        "GET /quillbrook/assetbundle/level11 HTTP/1.1\r\n\r\n",
        "GET /" + std::string(100'000, 'a') + " HTTP/1.1\r\n\r\n",
        "GET /quillbrook/time HTTP/1.1\r\nX: " + std::string(100'000, 'a') + "\r\n\r\n",
        "DELETE /quillbrook/scores HTTP/1.1\r\n\r\n",
        "POST /quillbrook/scores HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n",
        "\x16\x03\x01 hello\r\n\r\n",
        Post("unsigned"),
        Post(wire::Signer(ShippedConfiguration().keys, "device").Sign("signed, but nonsense")),
    };
    for (const std::string& request : requests) {
        EXPECT_THAT(ExchangeBytes(server.Port(), request), StartsWith("HTTP/1.1 4")) << request.substr(0, 60);
    }
    EXPECT_TRUE(TestDevice(server.Address()).Get(wire::paths::time).Succeeded());
}

TEST(Server, OneAddressThatHoldsHundredsOfConnectionsStarvesNobodyElse) {
    TestServer server({"--connections-per-address", "20"});
    std::vector<Client> held;
    for (int count = 0; count < 400; ++count) {
        held.emplace_back(server.Port(), "127.0.0.3");
        // Half are silent, and half send a head a byte at a time.
        if (count % 2 == 1) held.back().Send("G");
    }
    const auto start = std::chrono::steady_clock::now();
    const Client other(server.Port(), "127.0.0.4");
    other.Send("GET /quillbrook/time HTTP/1.1\r\n\r\n");
    EXPECT_THAT(other.Receive(1s), StartsWith("HTTP/1.1 200"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);

    int refused = 0;
    for (const Client& client : held) refused += client.Receive(5ms).starts_with("HTTP/1.1 429");
    EXPECT_EQ(refused, 380);
    // The twenty that were let in have a few seconds to finish, and are then told why they are closed.
    EXPECT_THAT(held.front().Receive(5s), StartsWith("HTTP/1.1 408"));
    held.clear();
    std::this_thread::sleep_for(200ms);
    EXPECT_THAT(Client(server.Port(), "127.0.0.3").Receive(1s), Not(StartsWith("HTTP/1.1 429")));
}

TEST(Server, SurvivesDamagedRequests) {
    // So many that the board would rather refuse most of them at the door.
    TestServer server({"--score-requests-per-minute", "100000"});
    const wire::Signer signer(ShippedConfiguration().keys, "device");
    const std::vector<std::string> messages = {
        wire::Encode(wire::ScoreRequest(wire::SaveScore{"Board", {"", "user", 1000, "Name", 1}})),
        wire::Encode(wire::ScoreRequest(wire::TopScores{"Board", 3, 10})),
        wire::Encode(wire::ScoreRequest(wire::UserRank{"Board", "user"})),
    };
    auto requests = Mutations({"GET /quillbrook/time?a=%20 HTTP/1.1\r\nRange: bytes=9-2,70-\r\n\r\n",
                               "GET /quillbrook/Level1.txt HTTP/1.1\r\nRange: bytes=9000-\r\n\r\n",
                               "POST /quillbrook/scores HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                               "4\r\nbody\r\n0\r\n\r\n",
                               Post(signer.Sign(messages[0]))},
                              600);
    for (const std::string& message : Mutations(messages, 400))
        requests.push_back(Post(signer.Sign(message)));

    for (const std::string& request : requests) {
        EXPECT_THAT(ExchangeBytes(server.Port(), request),
                    AnyOf(StartsWith("HTTP/1.1 2"), StartsWith("HTTP/1.1 4")))
            << testing::PrintToString(request);
    }
}

TEST(Server, SaysWhyItCannotStart) {
    TestServer running;
    const std::string port = std::to_string(running.Port());
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--port", port}, "port " + port + " on 127.0.0.1: Address already in use"},
        {{"--bind", "0.0.0.0"}, "development keys"},
        {{"--now", "yesterday"}, "--now"},
        {{"--configuration", "missing.json"}, "missing.json"},
    };
    for (const auto& [arguments, reason] : cases) {
        EXPECT_THAT([given = arguments] { TestServer{given}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}
