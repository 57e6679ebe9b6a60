// Loads the real server over loopback for a few seconds: the relay with many matches at once, and the score
// board with a long list.
//   quillbrook-bench-server [MATCHES]

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <random>
#include <thread>

#include "base/text.h"
#include "online/test_device.h"
#include "server/scores/score_store.h"
#include "support/servers/test_server.h"
#include "wire/codec.h"
#include "wire/packet_host.h"
#include "wire/room_messages.h"
#include "wire/vocabulary.h"

namespace {

using namespace std::chrono_literals;
using wire::PacketHost;
using wire::SteadySeconds;

constexpr int crowds = 4;
constexpr int writesASecond = 20;
constexpr int relaySeconds = 10;
constexpr int writesEach = writesASecond * relaySeconds;
constexpr int scoreCount = 100'000;
constexpr int topQueries = 50;

double Percentile(std::vector<double>& seconds, double fraction) {
    std::ranges::sort(seconds);
    return seconds.empty() ? 0 : 1000 * seconds[static_cast<size_t>(fraction * (seconds.size() - 1))];
}

double ProcessorSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &used);
    return used.tv_sec + used.tv_nsec / 1e9;
}

// Many players on one socket and one thread. Players 2n and 2n + 1 share a room.
class Crowd {
public:
    Crowd(int port, size_t size) : host(size), players(size) {
        for (size_t peer = 0; peer < size; ++peer) {
            host.Connect(*PacketHost::Resolve("127.0.0.1"), port);
            AwaitOne([](const PacketHost::Arrival& arrival) { return arrival.packet.empty(); });
        }
    }

    void Meet(size_t first) {
        const auto joined = [](const PacketHost::Arrival& arrival) {
            return std::holds_alternative<wire::Joined>(wire::Decode<wire::Reply>(arrival.packet).value());
        };
        Send(first, wire::Create{1, {.properties = {{wire::randomMap, 1}}}});
        AwaitOne(joined);
        Send(first + 1, wire::JoinRandom{1});
        AwaitOne(joined);
    }

    // The players take turns, so that their writes are spread evenly over time.
    void Race() {
        const size_t total = players.size() * writesEach;
        const double start = SteadySeconds();
        for (size_t sent = 0; latencies.size() < total && SteadySeconds() - start < relaySeconds + 5;) {
            const double due = (SteadySeconds() - start) * writesASecond * players.size();
            for (; sent < total && sent < due; ++sent) Publish(sent % players.size());
            Listen();
        }
    }

    void Listen() {
        for (auto arrival = host.Await(1ms); arrival; arrival = host.Next()) {
            const auto reply = wire::Decode<wire::Reply>(arrival->packet);
            const auto* event = reply ? std::get_if<wire::Event>(&*reply) : nullptr;
            if (!event || event->write == 0 || event->author == ActorOf(arrival->peer)) continue;
            players[arrival->peer].lastEvent = event->number;
            latencies.push_back(SteadySeconds() - players[arrival->peer ^ 1].sentAt.at(event->write - 1));
        }
    }

    std::vector<double> latencies;

private:
    struct Player {
        std::vector<double> sentAt;
        uint32_t lastEvent = 0;
    };

    static int ActorOf(size_t peer) { return static_cast<int>(peer % 2) + 1; }

    void Send(size_t peer, const wire::Request& request) { host.Send(peer, wire::Encode(request)); }

    void AwaitOne(const auto& wanted) {
        for (const double deadline = SteadySeconds() + 10; SteadySeconds() < deadline;) {
            if (const auto arrival = host.Await(1ms); arrival && wanted(*arrival)) return host.Flush();
        }
        throw std::runtime_error("the relay does not answer");
    }

    void Publish(size_t peer) {
        Player& player = players[peer];
        player.sentAt.push_back(SteadySeconds());
        const auto number = static_cast<uint32_t>(player.sentAt.size());
        Send(peer,
             wire::Write{number, wire::PlayerChange{ActorOf(peer), {{wire::playerPosition, 0.4f * number}}}});
        if ((number + peer) % writesASecond == 0) Send(peer, wire::Ping{0, player.lastEvent});
    }

    PacketHost host;
    std::vector<Player> players;
};

void MeasureRelay(int matches) {
    TestServer server;
    const size_t size = 2 * static_cast<size_t>(matches / crowds);
    std::mutex mutex;
    std::atomic<int> seated = 0;
    std::vector<double> latencies;

    std::vector<std::jthread> threads;
    for (int turn = 0; turn < crowds; ++turn) {
        threads.emplace_back([&, turn] {
            // One crowd after the other, or their players would meet strangers.
            while (seated < turn) std::this_thread::sleep_for(1ms);
            Crowd crowd(server.Port(), size);
            for (size_t first = 0; first < size; first += 2) crowd.Meet(first);
            for (++seated; seated < crowds;) crowd.Listen();
            crowd.Race();
            const std::scoped_lock lock(mutex);
            latencies.insert(latencies.end(), crowd.latencies.begin(), crowd.latencies.end());
        });
    }
    while (seated < crowds) std::this_thread::sleep_for(1ms);
    const double usedBefore = ProcessorSeconds(server.ProcessId());
    threads.clear();

    const size_t sent = crowds * size * writesEach;
    fmt::print(
        "relay: {} matches, {} messages, {} never seen; median {:.2f} ms, p99 {:.2f} ms; {:.0f}% of one "
        "core\n",
        crowds * size / 2, sent, sent - latencies.size(), Percentile(latencies, 0.5),
        Percentile(latencies, 0.99),
        100 * (ProcessorSeconds(server.ProcessId()) - usedBefore) / relaySeconds);
}

void MeasureScoreBoard() {
    constexpr wire::Season season{3};
    TestServer server;
    server.Kill();
    {
        // Filled in memory, since every write waits for the disk.
        const std::filesystem::path draft = fmt::format("/dev/shm/quillbrook-bench-{}", getpid());
        std::mt19937 random;
        auto store = server::OpenSqliteScoreStore(draft);
        for (int user = 0; user < scoreCount; ++user) {
            const int value = static_cast<int>(random() % 3000);
            store->Put({"Board",
                        std::string(64, 'd'),
                        {wire::RandomToken(), std::to_string(user), value, "A name", 1}},
                       season.number);
        }
        store.reset();
        ReplaceFile(server.DataFolder() / "scores.sqlite", ReadFile(draft).value());
        for (const char* log : {"scores.sqlite-wal", "scores.sqlite-shm"}) remove(server.DataFolder() / log);
        remove(draft);
    }
    server.Restart();

    TestDevice device(server.Address());
    std::vector<double> times;
    for (int query = 0; query < topQueries; ++query) {
        const double start = SteadySeconds();
        const auto top = device.Ask<std::vector<wire::Score>>(&online::ScoreBoard::Top, "Board", season,
                                                              wire::longestRanking);
        times.push_back(SteadySeconds() - start);
        if (std::ssize(top.value()) != wire::longestRanking) throw std::runtime_error("the list is short");
    }
    fmt::print("score board: the top {} of {} reach the game in {:.1f} ms (median), {:.1f} ms at most\n",
               wire::longestRanking, scoreCount, Percentile(times, 0.5), Percentile(times, 1));
}

}  // namespace

int main(int argc, char** argv) try {
    MeasureRelay(std::clamp(argc > 1 ? ParseInt(argv[1]).value() : 1000, crowds, 2000));
    MeasureScoreBoard();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
