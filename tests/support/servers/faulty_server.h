#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

// An HTTP server on a free loopback port that misbehaves to order.
class FaultyServer {
public:
    struct Reply {
        // What follows the bytes.
        enum class Then { Close, Stall, GoOnForever };

        static Reply Ok(std::string_view body);

        std::string bytes;
        Then then = Then::Close;
    };
    // Called on the server's thread.
    using Script = std::function<Reply(const std::string& path)>;

    explicit FaultyServer(Script script);
    explicit FaultyServer(Reply always) : FaultyServer([always](const std::string&) { return always; }) {}

    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }

private:
    int port = 0;
    std::jthread thread;
};

// A line between one device and a relay on loopback, which loses all datagrams while it is down.
class LossyLine {
public:
    explicit LossyLine(int relayPort);

    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }

    std::atomic<bool> isDown = false;

private:
    int port = 0;
    std::jthread thread;
};

// Sends the bytes to a loopback port as they are, and gives all that comes back.
std::string ExchangeBytes(int port, std::string_view request);
