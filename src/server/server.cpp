/*
 * Starts the parts of the server and routes its HTTP requests. Construction opens the content and
 * the scores, checks the address and the keys, and then brings up the web server and the relay on
 * one port number. GET serves the time or content, and POST takes score requests.
 */
#include "server/server.h"

#include <arpa/inet.h>

#include "wire/paths.h"

namespace server {
namespace {

// A free TCP port may be taken as a UDP one.
constexpr int triesForAnyPort = 20;

std::vector<std::filesystem::path> ContentFolders(const Options& options) {
    std::vector folders = options.builtInContent;
    folders.insert(folders.begin(), options.dataFolder);
    return folders;
}

std::unique_ptr<ScoreStore> OpenScores(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    return OpenSqliteScoreStore(dataFolder / "scores.sqlite");
}

bool IsLoopback(wire::PacketHost::Address address) {
    return ntohl(address) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

}  // namespace

Server::Server(const Options& options)
    : clock(options.now),
      content(ContentFolders(options)),
      scores(OpenScores(options.dataFolder), options.keys, clock, options.scores) {
    const auto address = wire::PacketHost::Resolve(options.bind);
    if (!address) throw std::runtime_error("--bind: " + options.bind + " is not an IPv4 address");
    if (!IsLoopback(*address) && options.keys.ForDevelopment()) {
        throw std::runtime_error(
            "the development keys are public, and serve on loopback only: put two keys of your own into the "
            "configuration file (see docs/server.md)");
    }
    // Any free port gets 20 tries and a fixed one a single try, as repeating it would ask for the
    // same number. The relay is set last, so having one means that both listen.
    for (int triesLeft = options.port == 0 ? triesForAnyPort : 1; !relay;) {
        try {
            Listen(options, *address);
        } catch (const std::runtime_error&) {
            if (--triesLeft == 0) throw;
        }
    }
}

void Server::Listen(const Options& options, wire::PacketHost::Address address) {
    // The routes hold this, and use the clock, content and scores, which are declared before web
    // and so outlive it. On a retry, emplace first destroys the earlier web server.
    web.emplace(inet_ntoa({address}), options.port,
                WebServer::Routes{std::bind_front(&Server::Get, this), std::bind_front(&Server::Post, this)},
                options.web);
    relay.emplace(address, web->Port(), options.relay);
}

Response Server::Get(const std::string& path) const {
    if (path == wire::paths::time) return {statusOk, ToText(clock.Now()), "text/plain"};
    return content.Get(path);
}

Response Server::Post(const std::string& path, const std::string& body, const std::string& client) {
    return path == wire::paths::scores ? scores.Answer(body, client) : Response{statusNotFound};
}

}  // namespace server
