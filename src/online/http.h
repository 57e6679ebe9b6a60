#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "wire/server_address.h"

namespace online {

// One request to the server, as far as it has come.
struct Transfer {
    bool Succeeded() const { return done && error.empty(); }

    bool done = false;
    float progress = 0;
    // Why it failed; a status outside 2xx is a failure too.
    std::string error;
    int status = 0;
    std::string body;
};

struct HttpRequest {
    std::string path;
    // Posted when there is one.
    std::optional<std::string> body;
    // An answer that is larger or takes longer is cut off, and so is one that stalls.
    size_t largestAnswer = 256 * 1024;
    double longestSeconds = 15;
};

// Requests to the server. Each one ends, well or badly, inside a later Poll.
class Http {
public:
    using Handler = std::function<void(Transfer&)>;

    // An https server's certificate is checked against the system's authorities, or against those of the
    // file.
    explicit Http(std::optional<wire::ServerAddress> server, std::filesystem::path authorities = {});
    ~Http();

    // Watch the transfer, or give a handler for its end.
    std::shared_ptr<const Transfer> Send(HttpRequest request, Handler onDone = {});

    bool HasServer() const { return server.has_value(); }
    int RequestsMade() const { return requestsMade; }

    void Poll();
    void SetNetwork(bool on);
    // Whether a request was sent a moment ago that has not ended yet.
    bool ExpectsAnswer() const;
    // Sends and receives without calling any handler.
    void Advance();

private:
    struct Job;
    struct Session;

    std::optional<wire::ServerAddress> server;
    std::filesystem::path authorities;
    bool network = true;
    int requestsMade = 0;
    std::unique_ptr<Session> session;
};

// Any http or https address. It waits for the answer, so it has no place in a frame.
Transfer GetAndWait(std::string_view url);

}  // namespace online
