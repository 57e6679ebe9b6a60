#pragma once

#include <filesystem>

#include "server/http/content.h"
#include "server/http/web_server.h"
#include "server/rooms/relay.h"
#include "server/scores/score_service.h"
#include "wire/server_address.h"

namespace server {

struct Options {
    std::string bind = "127.0.0.1";
    // 0 is any free one.
    int port = wire::defaultPort;
    std::filesystem::path dataFolder;
    // Where the content is that the data folder does not replace.
    std::vector<std::filesystem::path> builtInContent;
    wire::Keys keys;
    std::optional<DateTime> now;
    WebLimits web;
    ScoreLimits scores;
    RelayLimits relay;
};

// Content, score board and time over HTTP, and the room relay on the UDP port of the same number.
class Server {
public:
    // Throws with a message for the operator when it cannot start.
    explicit Server(const Options& options);

    int Port() const { return web->Port(); }
    // The relay runs on the caller's thread: call this for as long as the server is to run.
    void Serve() { relay->Serve(); }

private:
    void Listen(const Options& options, wire::PacketHost::Address address);
    Response Get(const std::string& path) const;
    Response Post(const std::string& path, const std::string& body, const std::string& client);

    Clock clock;
    Content content;
    ScoreService scores;
    std::optional<WebServer> web;
    std::optional<Relay> relay;
};

}  // namespace server
