/*
 * Plays the bad ends of a network on the loopback interface. One thread takes clients one at a
 * time, sends what the script gives for the requested path, then closes, stalls or keeps sending.
 * Another passes datagrams between a device and a relay, and drops them while the line is down.
 * Both poll with a short wait, so that they notice a request to stop.
 */
#include "support/servers/faulty_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include <list>
#include <utility>

#include "base/text.h"

namespace {

constexpr int patienceMs = 10;

class Socket {
public:
    explicit Socket(int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) : handle(handle) {}
    // The source is left with -1, so its destructor does not close the handle that has moved on.
    Socket(Socket&& other) noexcept : handle(std::exchange(other.handle, -1)) {}
    ~Socket() { close(handle); }

    bool Ready(short event) const {
        pollfd watched{handle, event};
        return poll(&watched, 1, patienceMs) > 0;
    }

    // A peer that has gone gives false instead of a SIGPIPE, which would end the process. True may
    // mean that only a part was sent.
    bool Send(std::string_view bytes, int flags = 0) const {
        return send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL | flags) >= 0;
    }

    std::string Receive() const {
        char bytes[8192];
        return {bytes, static_cast<size_t>(std::max<ssize_t>(0, recv(handle, bytes, sizeof bytes, 0)))};
    }

    int handle;
};

struct Loopback : sockaddr_in {
    explicit Loopback(int port) : sockaddr_in{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}} {}
    sockaddr* Pointer() { return reinterpret_cast<sockaddr*>(this); }
    socklen_t size = sizeof(sockaddr_in);
};

int BindToFreePort(const Socket& socket) {
    Loopback address(0);
    if (bind(socket.handle, address.Pointer(), address.size) != 0 ||
        getsockname(socket.handle, address.Pointer(), &address.size) != 0) {
        throw std::runtime_error("no free port");
    }
    return ntohs(address.sin_port);
}

void Serve(const std::stop_token& stop, const Socket& listener, const FaultyServer::Script& script) {
    using Then = FaultyServer::Reply::Then;
    const std::string filler(16 * 1024, ' ');
    std::list<Socket> stalled;
    while (!stop.stop_requested()) {
        if (!listener.Ready(POLLIN)) continue;
        Socket client(accept4(listener.handle, nullptr, nullptr, SOCK_CLOEXEC));
        const std::string request = client.Receive();
        // For "GET /news HTTP/1.1" the second word is "/news". A request without one is closed
        // unanswered.
        const auto words = Split(request, ' ');
        if (words.size() < 2) continue;

        const auto reply = script(std::string(words[1]));
        client.Send(reply.bytes);
        while (reply.then == Then::GoOnForever && !stop.stop_requested()) {
            // Never blocks on a client that does not read, so a stop is still noticed.
            if (client.Ready(POLLOUT) && !client.Send(filler, MSG_DONTWAIT)) break;
        }
        // Kept open in the list until the thread ends; otherwise the connection closes here.
        if (reply.then == Then::Stall) stalled.push_back(std::move(client));
    }
}

}  // namespace

FaultyServer::Reply FaultyServer::Reply::Ok(std::string_view body) {
    return {fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", body.size(),
                        body)};
}

FaultyServer::FaultyServer(Script script) {
    Socket listener;
    port = BindToFreePort(listener);
    // Listens before the thread starts, so a client can connect as soon as the constructor
    // returns.
    listen(listener.handle, SOMAXCONN);
    thread = std::jthread(Serve, std::move(listener), std::move(script));
}

LossyLine::LossyLine(int relayPort) {
    Socket line(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    port = BindToFreePort(line);
    thread = std::jthread([this, line = std::move(line), relayPort](const std::stop_token& stop) {
        Loopback relay(relayPort), device(0), sender(0);
        char bytes[4096];
        while (!stop.stop_requested()) {
            if (!line.Ready(POLLIN)) continue;
            const ssize_t size =
                recvfrom(line.handle, bytes, sizeof bytes, 0, sender.Pointer(), &sender.size);
            // Read first and then dropped, so what is sent while the line is down is lost, not
            // late.
            if (size < 0 || isDown) continue;
            const bool fromRelay = sender.sin_port == relay.sin_port;
            // The latest sender other than the relay counts as the device, so answers follow it to
            // a new port.
            if (!fromRelay) device = sender;
            sendto(line.handle, bytes, size, 0, (fromRelay ? device : relay).Pointer(), sender.size);
        }
    });
}

std::string ExchangeBytes(int port, std::string_view request) {
    const Socket server;
    Loopback address(port);
    if (connect(server.handle, address.Pointer(), address.size) != 0)
        throw std::runtime_error("nobody listens");
    server.Send(request);
    // Tells the server that the request is complete. The answer ends when the server closes, so a
    // stalled reply keeps this waiting.
    shutdown(server.handle, SHUT_WR);
    std::string answer;
    for (std::string part; !(part = server.Receive()).empty();) answer += part;
    return answer;
}
