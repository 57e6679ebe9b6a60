/*
 * Serves HTTP with one front thread that owns every socket and a pool of workers that run the
 * routes. The front thread polls, collects each request until Judge finds it whole, and queues it
 * as a job. A worker lets the HTTP library parse it from memory and queues the answer, then wakes
 * the front thread to write it out. Each connection carries one request and is then closed.
 * Deadlines and limits on size, connections and waiting bytes bound what clients can hold.
 */
#include "server/http/web_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "base/log.h"
#include "base/text.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Counts the head, the blank line and the body together, and also sizes the receive buffers.
constexpr size_t largestRequest = 4096;
// For the whole request, head and body: an honest client sends it at once.
constexpr auto longestRequest = 3s;
constexpr auto longestAnswer = 30s;
// Closing a socket with unread bytes would reset it, and take the answer along.
constexpr auto longestFarewell = 100ms;
// With no traffic the front thread still wakes this often, so an expired deadline is noticed about
// 50 ms late at worst.
constexpr auto longestPoll = 50ms;
// As many routes can run at the same moment, so the functions in Routes must bear being called
// from several threads.
constexpr size_t workers = 16;
// Far below the server's limit of open files, which it raises at start.
constexpr size_t mostConnections = 8000;
// Bounds one round, so that a rush of newcomers does not starve open connections. The rest stay in
// the listen queue, and the next poll reports them again.
constexpr int acceptsARound = 256;
// Answers that clients are slow to take wait here, and beyond this many bytes the next is refused instead.
constexpr size_t mostWaitingAnswerBytes = 64 << 20;

constexpr int statusTooLarge = 413;
constexpr int statusTimeout = 408;
constexpr int statusLengthRequired = 411;
constexpr int statusTooMany = 429;
constexpr int statusBusy = 503;

// A complete answer without a body, made without the library, so the front thread can send it
// without a worker.
std::string Refusal(int status) {
    return fmt::format("HTTP/1.1 {} Refused\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status);
}

// How far a request has come, from its first bytes.
struct Progress {
    // While this is false and refusal is 0, more bytes are awaited.
    bool whole = false;
    // Set when it cannot become a request that is served.
    int refusal = 0;
};

// The wanted name must be given in lower case, because only the name in the line is lowered. The
// first matching line wins.
std::optional<std::string_view> HeaderOf(std::string_view head, std::string_view wanted) {
    for (std::string_view line : Split(head, '\n')) {
        const size_t colon = line.find(':');
        if (colon == line.npos) continue;
        const std::string_view name = Trim(line.substr(0, colon));
        const bool same =
            name.size() == wanted.size() && std::ranges::equal(name, wanted, [](char a, char b) {
                // The cast is needed because tolower is undefined for negative values, which a
                // plain char may hold.
                return std::tolower(static_cast<unsigned char>(a)) == b;
            });
        if (same) return Trim(line.substr(colon + 1));
    }
    return std::nullopt;
}

// Starts from the first byte at each call, so it needs everything received so far. With a head of
// 200 bytes and a Content-Length of 50 the request ends at 200 + 4 + 50 = 254: at 230 bytes it is
// unfinished, at 254 whole.
Progress Judge(std::string_view bytes) {
    const size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == bytes.npos) return {.refusal = bytes.size() >= largestRequest ? statusTooLarge : 0};
    const std::string_view head = bytes.substr(0, headEnd);
    // Answers and requests alike are sent whole.
    if (HeaderOf(head, "transfer-encoding")) return {.refusal = statusLengthRequired};
    size_t length = 0;
    if (const auto given = HeaderOf(head, "content-length")) {
        const auto number = ParseInt(*given);
        if (!number || *number < 0) return {.refusal = statusBadRequest};
        // Tested before the sum below, so a huge length cannot overflow it.
        if (static_cast<size_t>(*number) > largestRequest) return {.refusal = statusTooLarge};
        length = static_cast<size_t>(*number);
    }
    const size_t end = headEnd + 4 + length;
    if (end > largestRequest) return {.refusal = statusTooLarge};
    return {.whole = bytes.size() >= end};
}

// A request that has arrived whole, read by the library, and the answer that it writes.
class Exchange final : public httplib::Stream {
public:
    // The request is only viewed, not copied, so its text must outlive the exchange.
    Exchange(std::string_view request, std::string client) : request(request), client(std::move(client)) {}

    // Gives 0 once all bytes are taken, which the library reads as the end of the stream.
    ssize_t read(char* bytes, size_t size) override {
        const size_t count = std::min(size, request.size() - taken);
        std::copy_n(request.begin() + static_cast<ptrdiff_t>(taken), count, bytes);
        taken += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        answer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    bool is_readable() const override { return taken < request.size(); }
    bool is_writable() const override { return true; }
    // The library copies this address into remote_addr, where ClientOf finds it.
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = client;
        port = 0;
    }
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string answer;

private:
    std::string_view request;
    std::string client;
    size_t taken = 0;
};

// An exception from the route becomes status 500. Its text goes to the log and not to the client.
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
    // Parsed ranges would make the library cut the answer into parts.
    request.ranges.clear();
    for (const char* header : {"Accept-Encoding", "Content-Encoding", "Content-Type"}) {
        request.headers.erase(header);
    }
}

// The library reads the requests and finds their routes, but never touches a socket.
class Router final : public httplib::Server {
public:
    Router(WebServer::Routes routes, std::vector<std::string> proxies) : proxies(std::move(proxies)) {
        set_payload_max_length(largestRequest);
        // The pattern matches every path, so the route itself decides which ones exist.
        Get(".*", [get = routes.get](const httplib::Request& request, httplib::Response& out) {
            Fill(out, [&] { return get(request.path); });
        });
        Post(".*", [this, post = routes.post](const httplib::Request& request, httplib::Response& out) {
            Fill(out, [&] { return post(request.path, request.body, ClientOf(request)); });
        });
    }

    // Workers call this on the same router at the same time, and each call has its own exchange.
    // The true tells the library that the connection closes after this answer.
    std::string Answer(std::string_view request, const std::string& client) {
        Exchange exchange(request, client);
        bool closed = false;
        process_request(exchange, true, closed, Simplify);
        return std::move(exchange.answer);
    }

    // Compares text, so proxies must be written in the dotted form that inet_ntop produces.
    bool IsProxy(const std::string& address) const { return std::ranges::count(proxies, address) > 0; }

private:
    // A proxy appends the address that it heard from, so only the last one can be believed.
    std::string ClientOf(const httplib::Request& request) const {
        if (!IsProxy(request.remote_addr) || !request.has_header("X-Forwarded-For"))
            return request.remote_addr;
        const std::string forwarded = request.get_header_value("X-Forwarded-For");
        // For "a, b" this gives "b". Without a comma rfind returns npos, and adding 1 wraps it to
        // 0, so the whole value is taken.
        return std::string(Trim(std::string_view(forwarded).substr(forwarded.rfind(',') + 1)));
    }

    std::vector<std::string> proxies;
};

class Socket {
public:
    explicit Socket(int handle) : handle(handle) {}
    // The source is left with -1, so that the handle is closed once.
    Socket(Socket&& other) noexcept : handle(std::exchange(other.handle, -1)) {}
    Socket& operator=(Socket&&) = delete;
    ~Socket() {
        if (handle >= 0) close(handle);
    }
    int handle;
};

}  // namespace

// Connections, openFrom and waitingAnswerBytes belong to the front thread and need no lock.
// Workers meet it in jobs, answers and stopping, which the mutex guards.
class WebServer::Front {
public:
    Front(const std::string& address, int wantedPort, Routes routes, WebLimits limits)
        : router(std::move(routes), limits.proxies),
          limits(std::move(limits)),
          listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)),
          wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        sockaddr_in own{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(wantedPort))};
        const int on = 1;
        // So that a restart can have the port at once. Not SO_REUSEPORT, which would let a second server
        // share it unnoticed.
        setsockopt(listener.handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // A listener that could not be created has handle -1, which makes bind fail, so that error
        // is reported here too.
        if (inet_pton(AF_INET, address.c_str(), &own.sin_addr) != 1 ||
            bind(listener.handle, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
            listen(listener.handle, SOMAXCONN) != 0) {
            throw std::runtime_error(
                fmt::format("cannot open TCP port {} on {}: {}", wantedPort, address, std::strerror(errno)));
        }
        // For a wanted port of 0 the system picks a free one, and this asks which.
        socklen_t size = sizeof own;
        getsockname(listener.handle, reinterpret_cast<sockaddr*>(&own), &size);
        port = ntohs(own.sin_port);
        // Threads start last, when all that they use is ready.
        for (size_t worker = 0; worker < workers; ++worker) pool.emplace_back([this] { Work(); });
        thread = std::jthread([this] { Run(); });
    }

    // The flag is set under the lock, so a worker about to wait cannot miss it. Wake ends the
    // front thread's poll, and clearing the pool waits for routes still running. Connections are
    // closed once no thread can use them; queued jobs are dropped.
    ~Front() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        jobArrived.notify_all();
        Wake();
        thread.join();
        pool.clear();
        for (const auto& [handle, connection] : connections) close(handle);
    }

    int port = 0;

private:
    // A connection moves from left to right, and a refusal skips Working.
    enum class Stage { Reading, Working, Writing, Closing };

    struct Connection {
        std::string client;
        bool counted = false;
        Stage stage = Stage::Reading;
        // Fixed at arrival and not moved by later bytes, so sending slowly gains no time.
        Clock::time_point deadline = Clock::now() + longestRequest;
        // The request, then the answer.
        std::string bytes;
        size_t written = 0;
    };

    struct Job {
        // Stays open while the job runs, because a Working connection is never forgotten. The
        // system therefore cannot give its number to another client before the answer arrives.
        int handle;
        std::string request;
        std::string client;
    };

    void Run() {
        std::vector<pollfd> watched;
        while (!Stopping()) {
            // The listener is at index 0 and the wake handle at 1, so connections start at 2.
            watched.assign({{listener.handle, POLLIN}, {wake.handle, POLLIN}});
            for (const auto& [handle, connection] : connections) {
                const short events = connection.stage == Stage::Writing   ? POLLOUT
                                     : connection.stage == Stage::Working ? 0
                                                                          : POLLIN;
                watched.push_back({handle, events});
            }
            poll(watched.data(), watched.size(), static_cast<int>(longestPoll.count()));
            if (watched[0].revents) Accept();
            if (watched[1].revents) TakeAnswers();
            for (size_t index = 2; index < watched.size(); ++index) {
                // The handle is still in connections: Serve forgets no other than its own, and the
                // two steps before forget none.
                if (watched[index].revents) Serve(watched[index].fd);
            }
            Expire();
        }
    }

    bool Stopping() {
        const std::scoped_lock lock(mutex);
        return stopping;
    }

    void Accept() {
        for (int accepted = 0; accepted < acceptsARound; ++accepted) {
            sockaddr_in peer{};
            socklen_t size = sizeof peer;
            const int handle = accept4(listener.handle, reinterpret_cast<sockaddr*>(&peer), &size,
                                       SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (handle < 0) return;
            const int on = 1;
            setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            std::array<char, INET_ADDRSTRLEN> text{};
            inet_ntop(AF_INET, &peer.sin_addr, text.data(), text.size());
            Admit(handle, text.data());
        }
    }

    void Admit(int handle, std::string client) {
        const bool counted = !router.IsProxy(client);
        // The total is tested first and applies to proxies too. With a limit of 4 per address, the
        // fourth connection is admitted and the fifth gets 429.
        const int refusal = connections.size() >= mostConnections                         ? statusBusy
                            : counted && openFrom[client] >= limits.connectionsPerAddress ? statusTooMany
                                                                                          : 0;
        if (refusal != 0) {
            const std::string answer = Refusal(refusal);
            // Tried once without waiting, as the front thread must not block on a refused client.
            send(handle, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            close(handle);
            // Looking up a count creates an entry, and zeros are removed so that the map does not
            // grow with every address refused.
            if (openFrom[client] == 0) openFrom.erase(client);
            return;
        }
        if (counted) ++openFrom[client];
        connections.emplace(handle, Connection{.client = std::move(client), .counted = counted});
    }

    void Serve(int handle) {
        Connection& connection = connections.at(handle);
        // A worker has it, and the answer shows whether the client is still there.
        if (connection.stage == Stage::Working) return;
        if (connection.stage == Stage::Reading) return Read(handle, connection);
        if (connection.stage == Stage::Writing) return Write(handle, connection);
        // Closing: whatever else the client sends is thrown away.
        std::array<char, largestRequest> ignored;
        // A count of 0 means that the client has closed too. Otherwise the farewell deadline ends
        // it.
        if (recv(handle, ignored.data(), ignored.size(), 0) <= 0) Forget(handle);
    }

    void Read(int handle, Connection& connection) {
        std::array<char, largestRequest> received;
        const ssize_t count = recv(handle, received.data(), received.size(), 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (count <= 0) {
            // The client has said all that it will: what it sent is answered as it stands.
            if (count == 0 && !connection.bytes.empty()) return Refuse(connection, statusBadRequest);
            return Forget(handle);
        }
        connection.bytes.append(received.data(), static_cast<size_t>(count));
        const Progress progress = Judge(connection.bytes);
        if (progress.refusal != 0) return Refuse(connection, progress.refusal);
        if (!progress.whole) return;

        connection.stage = Stage::Working;
        {
            const std::scoped_lock lock(mutex);
            // The bytes are moved, but the client is copied, because Forget needs it to lower the
            // count.
            jobs.push_back({handle, std::move(connection.bytes), connection.client});
        }
        jobArrived.notify_one();
    }

    void Refuse(Connection& connection, int status) { StartWriting(connection, Refusal(status)); }

    // Sends nothing yet: the next poll reports when the socket can take bytes. The size added to
    // waitingAnswerBytes is taken off once, by Write at the end or by Forget if it comes earlier.
    void StartWriting(Connection& connection, std::string answer) {
        connection.stage = Stage::Writing;
        connection.bytes = std::move(answer);
        waitingAnswerBytes += connection.bytes.size();
        connection.written = 0;
        connection.deadline = Clock::now() + longestAnswer;
    }

    void Write(int handle, Connection& connection) {
        // Continues where the last call stopped: if 6000 of 10000 bytes went out, the next call
        // offers the remaining 4000. MSG_NOSIGNAL turns a vanished client into an error instead of
        // a signal that would end the process.
        const ssize_t count = send(handle, connection.bytes.data() + connection.written,
                                   connection.bytes.size() - connection.written, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (count < 0) return Forget(handle);
        connection.written += static_cast<size_t>(count);
        if (connection.written < connection.bytes.size()) return;
        // Closes the sending side alone, so the client sees the end of the answer while its last
        // bytes can still be read.
        shutdown(handle, SHUT_WR);
        connection.stage = Stage::Closing;
        // Must come before clear, which would lose the size.
        waitingAnswerBytes -= connection.bytes.size();
        connection.bytes.clear();
        connection.deadline = Clock::now() + longestFarewell;
    }

    void Expire() {
        const auto now = Clock::now();
        // Gathered first, because Forget erases from the map and would break the loop over it.
        std::vector<int> overdue;
        for (auto& [handle, connection] : connections) {
            if (connection.stage != Stage::Working && connection.deadline < now) overdue.push_back(handle);
        }
        for (int handle : overdue) {
            Connection& connection = connections.at(handle);
            // A client that has not finished its request hears why, once.
            if (connection.stage == Stage::Reading) {
                Refuse(connection, statusTimeout);
                // Replaces the long deadline that Refuse has just set. If the refusal is still
                // unsent by then, the connection is dropped.
                connection.deadline = now + longestFarewell;
            } else {
                Forget(handle);
            }
        }
    }

    // The handle must be in connections. The extracted entry stays readable after its removal, for
    // the counts below.
    void Forget(int handle) {
        const auto entry = connections.extract(handle);
        close(handle);
        if (entry.mapped().stage == Stage::Writing) waitingAnswerBytes -= entry.mapped().bytes.size();
        if (!entry.mapped().counted) return;
        if (--openFrom[entry.mapped().client] == 0) openFrom.erase(entry.mapped().client);
    }

    void Work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                jobArrived.wait(lock, [&] { return stopping || !jobs.empty(); });
                // Comes before taking a job, so stopping does not wait for the queue to empty.
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Runs without the lock, so a slow route does not hold up the others.
            std::string answer = router.Answer(job.request, job.client);
            {
                const std::scoped_lock lock(mutex);
                answers.emplace_back(job.handle, std::move(answer));
            }
            Wake();
        }
    }

    void Wake() const {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake.handle, &one, sizeof one);
    }

    void TakeAnswers() {
        uint64_t count = 0;
        // Resets the counter before the answers are taken. In the other order, an answer queued in
        // between would lose its wake and wait for the next timeout.
        [[maybe_unused]] const ssize_t taken = ::read(wake.handle, &count, sizeof count);
        std::deque<std::pair<int, std::string>> ready;
        {
            const std::scoped_lock lock(mutex);
            ready.swap(answers);
        }
        for (auto& [handle, answer] : ready) {
            // With 60 MiB waiting, an answer of 5 MiB would pass the 64 MiB limit and is replaced
            // by a short 503.
            if (waitingAnswerBytes + answer.size() > mostWaitingAnswerBytes) answer = Refusal(statusBusy);
            StartWriting(connections.at(handle), std::move(answer));
        }
    }

    // Declared before limits, so the constructor copies the proxies for it before the limits are
    // moved away.
    Router router;
    WebLimits limits;
    Socket listener;
    Socket wake;
    std::unordered_map<int, Connection> connections;
    std::unordered_map<std::string, int> openFrom;
    size_t waitingAnswerBytes = 0;

    std::mutex mutex;
    std::condition_variable jobArrived;
    bool stopping = false;
    std::deque<Job> jobs;
    std::deque<std::pair<int, std::string>> answers;
    std::vector<std::jthread> pool;
    std::jthread thread;
};

WebServer::WebServer(const std::string& address, int wantedPort, Routes routes, WebLimits limits)
    : front(std::make_unique<Front>(address, wantedPort, std::move(routes), std::move(limits))),
      port(front->port) {}

// Defined here, where Front is complete, as unique_ptr needs for deleting it.
WebServer::~WebServer() = default;

}  // namespace server
