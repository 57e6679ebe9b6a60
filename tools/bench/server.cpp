// Loads the real server over loopback for a few seconds: the relay with many matches at once, and the score
// board with a long list.
//   quillbrook-bench-server [MATCHES]

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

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
using wire::Delivery;
using wire::PacketHost;
using wire::SteadySeconds;

constexpr int crowds = 4;
constexpr int writesASecond = 20;
constexpr int relaySeconds = 10;
constexpr int longestWaitSeconds = 5;
constexpr auto listeningPause = 250us;
// 200 for each player.
constexpr int writesEach = writesASecond * relaySeconds;
constexpr int scoreCount = 100'000;
constexpr int topQueries = 50;
// Players come from many addresses, as they do in the field, and the relay bounds what one address holds.
constexpr size_t playersAnAddress = 8;

// In milliseconds, and 0 for an empty list. Sorts the caller's list in place. The index is cut
// down: the median of 50 values is the one at 24, and a fraction of 1 gives the largest.
double Percentile(std::vector<double>& seconds, double fraction) {
    std::ranges::sort(seconds);
    return seconds.empty() ? 0 : 1000 * seconds[static_cast<size_t>(fraction * (seconds.size() - 1))];
}

// The clock covers all threads of the process since its start, so only the difference of two
// readings tells what a measurement used.
double ProcessorSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &used);
    return used.tv_sec + used.tv_nsec / 1e9;
}

// Many players on one thread, a few to each loopback address. Players 2n and 2n + 1 share a room.
class Crowd {
public:
    Crowd(int number, int port, size_t size) : players(size) {
        for (size_t peer = 0; peer < size; ++peer) {
            if (peer % playersAnAddress == 0) {
                const auto from = fmt::format("127.1.{}.{}", number, peer / playersAnAddress + 1);
                hosts.emplace_back(playersAnAddress, *PacketHost::Resolve(from));
            }
            hosts.back().Connect(*PacketHost::Resolve("127.0.0.1"), port);
            // One at a time: the count runs over all hosts, so passing this index means that this
            // very player is connected.
            ListenUntil([&] { return connected > peer; });
        }
    }

    // The first has to be seated before the second asks, or there may be no room to join. Pairs
    // that meet one after the other end up together.
    void Meet(size_t first) {
        Send(first, wire::Create{1, {.properties = {{wire::randomMap, 1}}}});
        ListenUntil([&] { return players[first].seated; });
        Send(first + 1, wire::JoinRandom{1});
        ListenUntil([&] { return players[first + 1].seated; });
    }

    // The players take turns, so that their writes are spread evenly over time.
    void Race() {
        // Each write is timed once, by the partner who sees it, so this is also the number of
        // latencies to wait for.
        const size_t total = players.size() * writesEach;
        const double start = SteadySeconds();
        for (size_t sent = 0;
             latencies.size() < total && SteadySeconds() - start < relaySeconds + longestWaitSeconds;) {
            // Turns due by now: with 500 players, 5000 after half a second. A loop that fell
            // behind catches up at once, and turns go on after the last write for the sake of the
            // pings.
            const double due = (SteadySeconds() - start) * writesASecond * players.size();
            for (; sent < due; ++sent) TakeTurn(sent % players.size(), sent / players.size());
            Listen();
        }
    }

    // By looking now and then: a thread that waited on its socket would be woken at the relay's expense, as
    // no device on another machine is. The pause counts towards the latency.
    void Listen() {
        // Sent before the pause, so that nothing queued has to sit through it.
        for (PacketHost& host : hosts) host.Flush();
        std::this_thread::sleep_for(listeningPause);
        for (size_t index = 0; index < hosts.size(); ++index) {
            PacketHost& host = hosts[index];
            for (auto arrival = host.Await(0ms); arrival; arrival = host.Next()) {
                connected += arrival->kind == PacketHost::Arrival::Kind::Connected;
                // Undoes the split in Send: peer 5 of host 1 is player 13.
                const size_t player = index * playersAnAddress + arrival->peer;
                if (const auto reply = wire::Decode<wire::Reply>(arrival->packet)) {
                    std::visit([&](const auto& message) { Hear(player, message); }, *reply);
                }
            }
        }
    }

    std::vector<double> latencies;

private:
    struct Player {
        // When each write was first made, write 1 at index 0. The size is thus the number of the
        // last write.
        std::vector<double> sentAt;
        // Everything up to this event has been heard, without a gap.
        uint32_t lastEvent = 0;
        // The last event at the time of the latest request for missed ones, which keeps the same
        // gap from being asked for twice.
        std::optional<uint32_t> gapAskedAfter;
        bool seated = false;
    };

    // The even player creates the room and is actor 1, the odd one joins as actor 2.
    static int ActorOf(size_t peer) { return static_cast<int>(peer % 2) + 1; }

    void Send(size_t player, const wire::Request& request, Delivery delivery = Delivery::Sure) {
        hosts[player / playersAnAddress].Send(player % playersAnAddress, wire::Encode(request), delivery);
    }

    // Gaps are filled as the game fills them, and the time that this takes counts.
    void Hear(size_t peer, const wire::Event& event) {
        Player& player = players[peer];
        // An event past a gap is dropped, not kept: after 7, event 9 leads to a request for all
        // that follows 7, and 9 is counted when it comes again.
        if (event.number > player.lastEvent + 1) return AskForMissedEvents(peer);
        if (event.number <= player.lastEvent) return;
        player.lastEvent = event.number;
        // Such events move the number on, but are no write of the partner's to time.
        if (event.write == 0 || event.author == ActorOf(peer)) return;
        // Flipping the lowest bit gives the partner: 6 and 7 share a room. Both live on this
        // thread, so one clock times both ends.
        latencies.push_back(SteadySeconds() - players[peer ^ 1].sentAt.at(event.write - 1));
    }

    void Hear(size_t peer, const wire::Pong& pong) {
        // Shows a loss at the very end, which no later event would reveal.
        if (pong.lastEvent > players[peer].lastEvent) AskForMissedEvents(peer);
    }

    void Hear(size_t peer, const wire::Missed& missed) {
        // After 3 of 5 writes, sends 4 and 5 again. Their first times stay, so the repair counts
        // towards the latency.
        for (uint32_t write = missed.after; write < players[peer].sentAt.size();)
            Publish(peer, ++write, Delivery::Sure);
    }

    void Hear(size_t peer, const wire::Joined& joined) {
        players[peer].seated = true;
        // What happened before the player joined is no gap.
        players[peer].lastEvent = joined.lastEvent;
    }

    // Chosen for the replies that none of the overloads above takes.
    void Hear(size_t, const auto&) {}

    void AskForMissedEvents(size_t peer) {
        Player& player = players[peer];
        // The exchange notes the new request and yields the old one; the two are equal if this gap
        // was asked for already.
        if (std::exchange(player.gapAskedAfter, player.lastEvent) != player.lastEvent)
            Send(peer, wire::Missed{player.lastEvent});
    }

    void ListenUntil(const auto& holds) {
        for (const double deadline = SteadySeconds() + longestWaitSeconds; !holds(); Listen()) {
            if (SteadySeconds() > deadline) throw std::runtime_error("the relay does not answer");
        }
        // Sends what the last round of listening queued in answer.
        for (PacketHost& host : hosts) host.Flush();
    }

    void TakeTurn(size_t peer, size_t turn) {
        Player& player = players[peer];
        if (turn < writesEach) {
            // Noted before publishing, since the new size is the number of the write.
            player.sentAt.push_back(SteadySeconds());
            Publish(peer, player.sentAt.size(), Delivery::Light);
        }
        const auto lastWrite = static_cast<uint32_t>(player.sentAt.size());
        // Once a second for each player, staggered: player 3 pings on turns 17, 37 and so on.
        // Pings go on after the writes end, so that late losses are still found.
        if ((turn + peer) % writesASecond == 0) Send(peer, wire::Ping{0, player.lastEvent, lastWrite});
    }

    void Publish(size_t peer, uint32_t number, Delivery delivery) {
        const wire::PlayerChange move{ActorOf(peer), {{wire::playerPosition, 0.4f * number}}};
        Send(peer, wire::Write{number, move}, delivery);
    }

    std::deque<PacketHost> hosts;
    std::vector<Player> players;
    size_t connected = 0;
};

void MeasureRelay(int matches) {
    TestServer server;
    // Whole pairs for every crowd, so 10 matches become 8; the report gives the number that ran.
    const size_t size = 2 * static_cast<size_t>(matches / crowds);
    std::mutex mutex;
    // Both the turn of the next crowd to be seated and, once it reaches the number of crowds, the
    // signal to race.
    std::atomic<int> seated = 0;
    std::vector<double> latencies;

    std::vector<std::jthread> threads;
    threads.reserve(crowds);
    for (int turn = 0; turn < crowds; ++turn) {
        threads.emplace_back([&, turn] {
            // One crowd after the other, or their players would meet strangers.
            while (seated < turn) std::this_thread::sleep_for(1ms);
            Crowd crowd(turn, server.Port(), size);
            for (size_t first = 0; first < size; first += 2) crowd.Meet(first);
            // Seated crowds go on listening, so their connections are served while the others
            // join.
            for (++seated; seated < crowds;) crowd.Listen();
            crowd.Race();
            const std::scoped_lock lock(mutex);
            latencies.insert(latencies.end(), crowd.latencies.begin(), crowd.latencies.end());
        });
    }
    while (seated < crowds) std::this_thread::sleep_for(1ms);
    // Read once all are seated, which leaves connecting and joining out of the figure.
    const double usedBefore = ProcessorSeconds(server.ProcessId());
    // Joins the threads, so the latencies are complete and no longer shared from here on.
    threads.clear();

    const double used = ProcessorSeconds(server.ProcessId()) - usedBefore;
    const size_t sent = crowds * size * writesEach;
    fmt::print(
        "relay: {} matches, {} messages, {} never seen; median {:.2f} ms, p99 {:.2f} ms; {:.0f}% of one "
        "core, {:.1f} us a message\n",
        crowds * size / 2, sent, sent - latencies.size(), Percentile(latencies, 0.5),
        Percentile(latencies, 0.99), 100 * used / relaySeconds, 1e6 * used / sent);
}

void MeasureScoreBoard() {
    constexpr wire::Season season{3};
    TestServer server;
    // Starting the server set up its data folder; now it has to be down while its database is
    // replaced.
    server.Kill();
    {
        // Filled in memory, since every write waits for the disk.
        const std::filesystem::path draft = fmt::format("/dev/shm/quillbrook-bench-{}", getpid());
        // Seeded the same in every run, so the scores are too.
        std::mt19937 random;
        auto store = server::OpenSqliteScoreStore(draft);
        for (int user = 0; user < scoreCount; ++user) {
            const int value = static_cast<int>(random() % 3000);
            store->Put({"Board",
                        std::string(64, 'd'),
                        {wire::RandomToken(), std::to_string(user), value, "A name", 1}},
                       season.number);
        }
        // Closes the database before its file is read, so that what was written is in that one
        // file.
        store.reset();
        ReplaceFile(server.DataFolder() / "scores.sqlite", ReadFile(draft).value());
        // Logs left from the replaced database do not belong to the new one, and SQLite could read
        // them along with it.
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
        // The time of a shorter answer would say nothing about the full list.
        if (std::ssize(top.value()) != wire::longestRanking) throw std::runtime_error("the list is short");
    }
    fmt::print("score board: the top {} of {} reach the game in {:.1f} ms (median), {:.1f} ms at most\n",
               wire::longestRanking, scoreCount, Percentile(times, 0.5), Percentile(times, 1));
}

}  // namespace

int main(int argc, char** argv) try {
    // At least one match for each crowd.
    MeasureRelay(std::clamp(argc > 1 ? ParseInt(argv[1]).value() : 1000, crowds, 2000));
    MeasureScoreBoard();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
