#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wire {

constexpr int defaultPort = 47810;

// Where a server listens: HTTP on that TCP port, the room relay on the UDP port of the same number.
struct ServerAddress {
    // "HOST:PORT", "http://HOST[:PORT]" or "https://HOST[:PORT]".
    static std::optional<ServerAddress> Parse(std::string_view text);

    std::string Url(std::string_view path) const;
    bool OnLoopback() const;

    std::string host;
    int port = defaultPort;
    bool secure = false;
};

}  // namespace wire
