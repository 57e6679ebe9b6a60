#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/http/response.h"

namespace server {

// Answers HTTP on threads of its own, from its creation to its end. Requests are small and short-lived by
// force: one that is too long or too slow is answered with 400.
class WebServer {
public:
    struct Routes {
        std::function<Response(const std::string& path)> get;
        std::function<Response(const std::string& path, const std::string& body)> post;
    };

    // Port 0 is any free one. Throws when the port cannot be had.
    WebServer(const std::string& address, int port, Routes routes);
    ~WebServer();

    int Port() const { return port; }

private:
    class Listener;
    std::unique_ptr<Listener> listener;
    int port;
};

}  // namespace server
