/*
 * Checks what the http client makes of broken answers, a lost network and certificates that do not
 * fit. FaultyServer plays back a fixed reply and may then stall or go on forever, SecureServer
 * answers over https with a certificate made on the spot, and TestDevice sends the requests and
 * polls for their results.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "online/test_device.h"
#include "support/servers/faulty_server.h"

using testing::HasSubstr;
using Reply = FaultyServer::Reply;

namespace {

// Announces 1000 bytes, so a shorter body is recognisably incomplete and progress can be worked
// out.
const std::string promise = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n";

// An https server for 127.0.0.1 that vouches for itself.
class SecureServer {
public:
    SecureServer() {
        const auto make = fmt::format(
            "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 "
            "-keyout {0}/key.pem -out {0}/certificate.pem 2>/dev/null",
            folder.path.string());
        if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
        server.emplace(Certificate().c_str(), (folder.path / "key.pem").c_str());
        server->Get("/", [](const auto&, auto& response) { response.set_content("hello", "text/plain"); });
        // The port is bound before the thread starts, so it is known to clients as soon as the
        // constructor returns.
        port = server->bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { server->listen_after_bind(); });
        Eventually([this] { return server->is_running(); });
    }
    // Stopping ends the listening call; without it, joining the thread would wait forever. The
    // thread is declared last and is therefore joined before the server and the folder are
    // destroyed.
    ~SecureServer() { server->stop(); }

    std::string Certificate() const { return folder.path / "certificate.pem"; }

    ScratchFolder folder;
    std::optional<httplib::SSLServer> server;
    int port = 0;
    std::jthread thread;
};

}  // namespace

TEST(Http, EveryBadAnswerEndsAsAnErrorWithoutABody) {
    // The second value is a part of the expected error text.
    const std::pair<Reply, const char*> cases[] = {
        {{""}, "nothing"},
        {{"\x01\x02 garbage\r\n\r\n"}, "protocol"},
        {{"HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\n{}"}, "500"},
        {{"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n"}, "302"},
        {{promise + "cut short"}, "partial"},
        {{"HTTP/1.1 200 OK\r\n\r\n", Reply::Then::GoOnForever}, "too large"},
        {{"HTTP/1.1 200 OK\r\nHeader:", Reply::Then::GoOnForever}, "/document"},
        {{promise + "and then silence", Reply::Then::Stall}, "Timeout"},
    };
    for (const auto& [reply, error] : cases) {
        FaultyServer server(reply);
        const auto transfer = TestDevice(server.Address()).Get("/document");
        EXPECT_THAT(transfer.error, HasSubstr(error));
        EXPECT_EQ(transfer.body, "");
    }
}

TEST(Http, ShowsProgressAndIsCutWithTheNetwork) {
    FaultyServer server(Reply{promise + std::string(250, 'x'), Reply::Then::Stall});
    TestDevice device(server.Address());
    const auto transfer = device.http.Send({"/document"});
    // 250 of 1000 bytes are exactly 0.25, which a float holds without rounding.
    device.PollUntil([&] { return transfer->progress == 0.25f; });

    device.SetNetwork(false);
    EXPECT_FALSE(transfer->done) << "answers only arrive inside a poll";
    device.Poll(0);
    EXPECT_THAT(transfer->error, HasSubstr("no network"));
}

TEST(Http, HttpsNeedsATrustedCertificateForThatVeryHost) {
    // Writing to a connection the client has closed would otherwise end the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    SecureServer server;
    auto trusting = ShippedConfiguration();
    trusting.authoritiesFile = server.Certificate();
    const auto address = [&](const char* host) { return fmt::format("https://{}:{}", host, server.port); };

    EXPECT_EQ(TestDevice(address("127.0.0.1"), "id", trusting).Get("/").body, "hello");
    EXPECT_THAT(TestDevice(address("localhost"), "id", trusting).Get("/").error, HasSubstr("certificate"));
    EXPECT_THAT(TestDevice(address("127.0.0.1")).Get("/").error, HasSubstr("certificate"));
}
