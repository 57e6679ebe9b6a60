#pragma once

#include <fmt/format.h>

#include "online/rooms.h"
#include "online/test_device.h"

// A connected device that searches as the lobby does, and writes down what it hears.
class TestPlayer : public online::RoomListener {
public:
    explicit TestPlayer(const std::string& server, int ttlMs = 100'000)
        : rooms(wire::ServerAddress::Parse(server)), ttlMs(ttlMs) {
        rooms.Listen(*this);
        rooms.Connect();
        all.push_back(this);
    }
    ~TestPlayer() override { std::erase(all, this); }

    // Runs the frames of every player meanwhile.
    static void Until(const std::function<bool()>& condition) {
        const auto polled = [&] {
            for (TestPlayer* player : all) player->rooms.Poll(1 / 60.0);
            return condition();
        };
        if (!Eventually(polled)) throw std::runtime_error("waited in vain");
    }

    static void For(double seconds) {
        Until([end = wire::SteadySeconds() + seconds] { return wire::SteadySeconds() >= end; });
    }

    void UntilHeard(const std::string& line) {
        Until([&] { return std::ranges::count(heard, line) > 0; });
    }

    void Search() {
        rooms.JoinRandomRoom();
        Until([&] { return rooms.InRoom(); });
    }

    // This player becomes the master client.
    void Meet(TestPlayer& other) {
        Search();
        other.Search();
        Until([&] { return rooms.Other() != nullptr; });
        heard.clear();
        other.heard.clear();
    }

    online::Rooms rooms;
    std::vector<std::string> heard;

private:
    void OnJoinRandomFailed() override {
        rooms.CreateRoom({"Room 1234", 2, ttlMs, ttlMs, {{wire::randomMap, 5}}});
    }
    void OnDisconnected() override { heard.push_back("disconnected"); }
    void OnCreateRoomFailed() override { heard.push_back("no room"); }
    void OnRejoinedRoom() override { heard.push_back("rejoined"); }
    void OnRejoinFailed() override { heard.push_back("no rejoin"); }
    void OnLeftRoom() override { heard.push_back("left"); }
    void OnPlayerLeftRoom(const wire::Player& player) override { Note(player.actor, "left"); }
    void OnMasterClientSwitched(const wire::Player& player) override { Note(player.actor, "is master"); }
    void OnRemoteCall(const wire::RemoteCall& call, int sender) override { Note(sender, call.name); }
    void OnRoomPropertiesUpdate(const wire::Properties& changes) override { Note(0, changes); }
    void OnPlayerPropertiesUpdate(const wire::Player& player, const wire::Properties& changes) override {
        Note(player.actor, changes);
    }

    void Note(int actor, const std::string& what) { heard.push_back(fmt::format("{} {}", actor, what)); }
    void Note(int actor, const wire::Properties& changes) {
        for (const auto& [name, value] : changes) {
            Note(actor,
                 name + std::visit([](const auto& shown) { return fmt::format("={}", shown); }, value));
        }
    }

    static inline std::vector<TestPlayer*> all;
    int ttlMs;
};
