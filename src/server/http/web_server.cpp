#include "server/http/web_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include <cstring>

#include "base/log.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Deadline = std::chrono::steady_clock::time_point;

constexpr size_t largestRequest = 4096;
constexpr auto longestRequest = 3s;
constexpr auto longestExchange = 30s;
constexpr auto longestFarewell = 100ms;
constexpr size_t workers = 64;

Deadline After(auto duration) { return std::chrono::steady_clock::now() + duration; }

// One exchange over one socket. The library would read a request for as long as it kept coming.
class Exchange final : public httplib::Stream {
public:
    explicit Exchange(socket_t client) : client(client) {}

    // Closing a socket with unread bytes would reset it, and take the answer along.
    ~Exchange() override {
        shutdown(client, SHUT_WR);
        const Deadline deadline = After(longestFarewell);
        while (Ready(POLLIN, deadline) && recv(client, buffer.data(), buffer.size(), 0) > 0) {
        }
        close(client);
    }

    ssize_t read(char* bytes, size_t size) override {
        if (taken == received && received < buffer.size() && is_readable()) {
            received += std::max<ssize_t>(0, recv(client, &buffer[received], buffer.size() - received, 0));
        }
        const size_t count = std::min(size, received - taken);
        std::copy_n(buffer.begin() + taken, count, bytes);
        taken += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        return is_writable() ? send(client, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT) : -1;
    }

    bool is_readable() const override { return taken < received || Ready(POLLIN, readBy); }
    bool is_writable() const override { return Ready(POLLOUT, writtenBy); }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return client; }

private:
    bool Ready(short event, Deadline deadline) const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - After(0s));
        pollfd watched{client, event};
        return left > 0s && poll(&watched, 1, static_cast<int>(left.count())) > 0;
    }

    socket_t client;
    Deadline readBy = After(longestRequest);
    Deadline writtenBy = After(longestExchange);
    std::array<char, largestRequest> buffer;
    size_t received = 0;
    size_t taken = 0;
};

void Fill(httplib::Response& out, const std::function<Response()>& route) try {
    const Response response = route();
    out.status = response.status;
    out.set_content(response.body, response.type);
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    out.status = statusServerError;
}

// Answers are always whole and plain, and requests are never unpacked.
void Simplify(httplib::Request& request) {
    request.ranges.clear();
    for (const char* header : {"Accept-Encoding", "Content-Encoding", "Content-Type"}) {
        request.headers.erase(header);
    }
}

}  // namespace

class WebServer::Listener final : public httplib::Server {
public:
    explicit Listener(Routes routes) {
        new_task_queue = [] { return new httplib::ThreadPool(workers); };
        set_tcp_nodelay(true);
        set_payload_max_length(largestRequest);
        // The library's own choice would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        Get(".*", [get = routes.get](const httplib::Request& request, httplib::Response& out) {
            Fill(out, [&] { return get(request.path); });
        });
        Post(".*", [post = routes.post](const httplib::Request& request, httplib::Response& out) {
            Fill(out, [&] { return post(request.path, request.body); });
        });
    }

    void Start() {
        // The library's queue of five waiting connections is too short for a crowd.
        ::listen(svr_sock_, SOMAXCONN);
        thread = std::jthread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }

    ~Listener() override { stop(); }

private:
    bool process_and_close_socket(socket_t client) override {
        Exchange exchange(client);
        bool closed = false;
        return process_request(exchange, true, closed, Simplify);
    }

    std::jthread thread;
};

WebServer::WebServer(const std::string& address, int wantedPort, Routes routes)
    : listener(std::make_unique<Listener>(std::move(routes))), port(wantedPort) {
    if (port == 0) {
        port = listener->bind_to_any_port(address);
    } else if (!listener->bind_to_port(address, port)) {
        port = -1;
    }
    if (port < 0) {
        throw std::runtime_error(
            fmt::format("cannot open TCP port {} on {}: {}", wantedPort, address, std::strerror(errno)));
    }
    listener->Start();
}

WebServer::~WebServer() = default;

}  // namespace server
