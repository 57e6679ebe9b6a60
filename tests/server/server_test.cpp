#include <gmock/gmock.h>

#include "base/text.h"
#include "online/test_device.h"
#include "support/mutations.h"
#include "support/servers/faulty_server.h"
#include "support/servers/test_server.h"
#include "wire/codec.h"
#include "wire/paths.h"

using testing::AnyOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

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

TEST(Server, SurvivesDamagedRequests) {
    TestServer server;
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
