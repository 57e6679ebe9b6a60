#include <gmock/gmock.h>

#include <cmath>
#include <list>

#include "base/text.h"
#include "online/test_player.h"
#include "support/mutations.h"
#include "support/servers/test_server.h"
#include "wire/codec.h"
#include "wire/packet_host.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using namespace wire;

namespace {

// A device that sends whatever it likes.
class Rogue {
public:
    // From any of the loopback addresses, so that a test can play several machines.
    explicit Rogue(int port, const char* from = "127.0.0.1")
        : host(1, *PacketHost::Resolve(from)), relay(host.Connect(*PacketHost::Resolve("127.0.0.1"), port)) {
        Eventually([&] { return Next().has_value(); });
    }

    void SendBytes(std::string_view packet) { host.Send(relay, packet); }
    void Send(const Request& request) { SendBytes(Encode(request)); }

    // Nothing once the connection is lost.
    template <class Wanted>
    std::optional<Wanted> Await() {
        std::optional<Wanted> wanted;
        Eventually([&] {
            while (const auto arrival = wanted ? std::nullopt : Next()) {
                const auto reply = Decode<Reply>(arrival->packet);
                if (reply && std::holds_alternative<Wanted>(*reply)) wanted = std::get<Wanted>(*reply);
            }
            return wanted || expelled;
        });
        return wanted;
    }

    bool StillConnected() {
        Send(Ping{});
        return Await<Pong>().has_value();
    }

    // Whether it got a seat.
    bool Seated() {
        std::optional<bool> seated;
        Eventually([&] {
            while (const auto arrival = seated ? std::nullopt : Next()) {
                const auto reply = Decode<Reply>(arrival->packet);
                if (reply && std::holds_alternative<Joined>(*reply)) seated = true;
                if (reply && std::holds_alternative<Refused>(*reply)) seated = false;
            }
            return seated || expelled;
        });
        return seated.value_or(false);
    }

private:
    std::optional<PacketHost::Arrival> Next() {
        auto arrival = host.Await({});
        expelled = expelled || (arrival && arrival->kind == PacketHost::Arrival::Kind::Disconnected);
        return arrival;
    }

    PacketHost host;
    PacketHost::Peer relay;
    bool expelled = false;
};

long ResidentKilobytes(pid_t process) {
    const std::string status = ReadFile(fmt::format("/proc/{}/status", process)).value();
    const size_t line = status.find("VmRSS:");
    return std::stol(status.substr(status.find_first_of("0123456789", line)));
}

int LinesWith(const std::string& log, const std::string& text) {
    int lines = 0;
    for (const std::string_view line : Split(log, '\n')) lines += line.find(text) != line.npos;
    return lines;
}

void ExpectUndisturbed(TestPlayer& ann, TestPlayer& bob) {
    ann.rooms.Call(holyWater);
    bob.UntilHeard("1 HolyWater");
    EXPECT_THAT(bob.heard, ElementsAre("1 HolyWater"));
}

}  // namespace

TEST(Relay, DropsWhatTheGameCannotHaveSent) {
    TestServer server;
    TestPlayer ann(server.Address());
    ann.Search();
    Rogue rogue(server.Port());
    rogue.Send(JoinRandom{});
    ASSERT_EQ(rogue.Await<Joined>().value().actor, 2);

    const Change forgeries[] = {
        PlayerChange{2, {{"PlayerLives", 3}}},
        PlayerChange{2, {{playerLives, NAN}}},
        PlayerChange{2, {{playerPosition, INFINITY}}},
        PlayerChange{2, {{playerIdHero, 9}}},
        PlayerChange{2, {{playerLives, 1.f}, {"Unknown", 1}}},
        PlayerChange{2, {{facebookName, "two\nlines"}}},
        PlayerChange{1, {{playerLives, 0.f}}},
        PlayerChange{1, {{playerCheckLose, 1}}},
        RoomChange{{{randomMap, 3}}},
        RoomChange{{{startTime, 1.f}}},
        RemoteCall{"Destroy"},
        RemoteCall{"SendPlayAgain", {1}},
        RemoteCall{"SendPlayAgain"},
        RemoteCall{"ThrowSkill", {2, 1, 1000.f}},
        RemoteCall{"ThrowSkill", {2, 9, 3.f}},
        PlayerLeft{},
    };
    uint32_t number = 0;
    for (const Change& forgery : forgeries) rogue.Send(Write{++number, forgery});
    rogue.Send(Write{++number, RemoteCall{"SlowPotionActive", {2, -4.f}}});

    EXPECT_EQ(rogue.Await<Event>().value().write, number) << "only the last one is passed on";
    ann.UntilHeard("2 SlowPotionActive");
    EXPECT_THAT(ann.heard, ElementsAre("2 SlowPotionActive"));
    EXPECT_THAT(server.Log(), HasSubstr("dropped"));
}

TEST(Relay, GarbageOversizeAndFloodsCostOnlyTheSenderItsConnection) {
    TestServer server;
    TestPlayer ann(server.Address()), bob(server.Address());
    ann.Meet(bob);

    const std::pair<std::string, int> attacks[] = {
        {"\xff garbage", 1},
        {Encode(Request(Leave{std::string(2000, 'x')})), 1},
        {Encode(Request(Leave{})), 2000},
    };
    for (const auto& [packet, times] : attacks) {
        Rogue rogue(server.Port());
        for (int i = 0; i < times; ++i) rogue.SendBytes(packet);
        EXPECT_FALSE(rogue.StillConnected());
    }
    for (const char* reason : {"unreadable", "oversized", "too many"})
        EXPECT_THAT(server.Log(), HasSubstr(reason));
    ExpectUndisturbed(ann, bob);
}

TEST(Relay, OneClientWithHundredsOfRoomsHoldsLittleAndFloodsNoLog) {
    TestServer server;
    [[maybe_unused]] const long before = ResidentKilobytes(server.ProcessId());
    // As much as the game could say in a write, and much more often.
    const Write write{1, PlayerChange{1,
                                      {{facebookName, std::string(60, 'n')},
                                       {playerLevelHero, "1234"},
                                       {playerLevelMap, "1234"},
                                       {nameItemSkill, "booster8"},
                                       {playerLives, 1.f},
                                       {playerMaxLives, 1.f},
                                       {playerPosition, 1.f},
                                       {playerHealthBoss, 1.f},
                                       {playerPoint, 1},
                                       {maxItemSkill, 1},
                                       {score, 1}}}};
    std::list<Rogue> rogues;
    for (int count = 0; count < 500; ++count) rogues.emplace_back(server.Port(), "127.0.0.3");
    int seated = 0;
    for (Rogue& rogue : rogues) {
        rogue.Send(Create{1, {"Room", 2, 300'000, 300'000, {{randomMap, 1}}}});
        seated += rogue.Seated();
        for (uint32_t number = 1; number <= 300; ++number) rogue.Send(Write{number, write.change});
    }
    EXPECT_LE(seated, 16);
    for (Rogue& rogue : rogues) rogue.StillConnected();
#ifndef __SANITIZE_ADDRESS__
    // Not where freed memory is held back on purpose, to catch its later use.
    EXPECT_LT(ResidentKilobytes(server.ProcessId()) - before, 50'000);
#endif

    for (Rogue& rogue : rogues) rogue.SendBytes("\xff garbage");
    for (Rogue& rogue : rogues) EXPECT_FALSE(rogue.StillConnected());
    // The counts follow when their second is over.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const std::string log = server.Log();
    EXPECT_LE(LinesWith(log, "refused: too many from one address"), 3);
    EXPECT_LE(LinesWith(log, "closed: an unreadable packet"), 3);
    EXPECT_THAT(log, HasSubstr("more in the last second: closed a connection for an unreadable packet"));

    // Rooms whose players have all dropped welcome nobody, and those that nobody joined soon go.
    TestPlayer ann(server.Address()), bob(server.Address());
    ann.Meet(bob);
    ExpectUndisturbed(ann, bob);
}

TEST(Relay, ARoomThatNobodyJoinedGoesSecondsAfterItsCreator) {
    TestServer server;
    const Create create{1, {"Room", 2, 300'000, 300'000, {{randomMap, 1}}}};
    std::vector<std::string> tokens;
    for (const bool joined : {false, true}) {
        Rogue creator(server.Port());
        creator.Send(create);
        tokens.push_back(creator.Await<Joined>().value().token);
        std::optional<Rogue> partner;
        if (joined) {
            partner.emplace(server.Port()).Send(JoinRandom{1});
            ASSERT_TRUE(partner->Await<Joined>());
        }
        creator.SendBytes("\xff garbage");
        EXPECT_FALSE(creator.StillConnected());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(6000));
    Rogue lone(server.Port()), partnered(server.Port());
    lone.Send(Rejoin{1, tokens[0], 0});
    EXPECT_TRUE(lone.Await<Refused>());
    partnered.Send(Rejoin{1, tokens[1], 0});
    EXPECT_TRUE(partnered.Await<Rejoined>());
}

TEST(Relay, ASeatOpensOnlyToItsOwnToken) {
    TestServer server;
    Rogue first(server.Port()), second(server.Port());
    first.Send(Create{1, {"Room", 2, 9000, 9000, {{randomMap, 1}}}});
    const Joined seat = first.Await<Joined>().value();

    second.Send(Rejoin{1, std::string(seat.token.size(), '0'), seat.lastEvent});
    EXPECT_TRUE(second.Await<Refused>());
    second.Send(Rejoin{2, seat.token, seat.lastEvent});
    EXPECT_TRUE(second.Await<Rejoined>());
    EXPECT_FALSE(first.StillConnected());
    EXPECT_THAT(server.Log(), Not(HasSubstr(seat.token)));
}

TEST(Relay, SurvivesDamagedRequests) {
    TestServer server;
    TestPlayer ann(server.Address()), bob(server.Address());
    ann.Meet(bob);

    const Create create{1, {"Room", 2, 50, 50, {{randomMap, 1}}}};
    std::vector<std::string> samples;
    for (const Request& request : std::initializer_list<Request>{
             Ping{1, 1}, JoinRandom{1}, create, Rejoin{1, "token", 1}, Leave{"token"},
             Write{1, PlayerChange{1, {{playerLives, 1.f}, {facebookName, "Name"}, {isPlayerReady, true}}}},
             Write{2, RoomChange{{{startTime, 1.f}}}}, Write{3, RemoteCall{"ThrowSkill", {1, 1, 3.f}}},
             Missed{1}}) {
        samples.push_back(Encode(request));
    }
    std::optional<Rogue> rogue;
    for (const std::string& packet : Mutations(samples, 600)) {
        if (!rogue) rogue.emplace(server.Port()).Send(create);
        rogue->SendBytes(packet);
        if (!rogue->StillConnected()) rogue.reset();
    }
    ExpectUndisturbed(ann, bob);
}
