#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/http/response.h"

namespace server {

// How much of the server one address may hold.
struct WebLimits {
    // Open connections from one address; more are answered 429 at once. Proxies are not counted.
    int connectionsPerAddress = 32;
    // The requests of such proxies name their client in X-Forwarded-For, and are judged by that.
    std::vector<std::string> proxies;
};

// Answers HTTP from its creation to its end. One thread reads every request whole before a worker sees it,
// and writes every answer, so a slow or silent client holds no worker. Requests are small and short-lived by
// force: one that is too long or too slow is answered with 4xx.
class WebServer {
public:
    struct Routes {
        std::function<Response(const std::string& path)> get;
        // With the address of the client, or the one that a trusted proxy named.
        std::function<Response(const std::string& path, const std::string& body, const std::string& client)>
            post;
    };

    // Port 0 is any free one. Throws when the port cannot be had.
    WebServer(const std::string& address, int port, Routes routes, WebLimits limits = {});
    ~WebServer();

    int Port() const { return port; }

private:
    class Front;
    std::unique_ptr<Front> front;
    int port;
};

}  // namespace server
