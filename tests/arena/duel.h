#pragma once

#include <functional>

#include "arena/items/item_kind.h"
#include "base/data.h"
#include "engine/time.h"
#include "support/servers/test_server.h"

// The game in a process of its own, played through the driver.
class Rival {
public:
    Rival(const std::filesystem::path& installation, const std::string& server, int seed);

    // Throws when the driver answers with an error.
    Data Ask(std::vector<Data> command) const;
    void Tap(const std::string& control) const { Ask({"tap", control}); }
    bool CanTap(const std::string& control) const;
    bool Reads(std::string_view text) const;
    int Stored(const std::string& key) const;
    // The first of the objects with that component.
    Data Find(const std::string& component) const;
    float Field(const std::string& component, std::string_view field) const;
    bool IsDecided() const { return Find("GameManagerPVP")["fields"]["isDecided"].Flag(); }
    float Lives() const { return Field("HealthPlayer", "currentHealth"); }
    bool IsIn(std::string_view scene) const { return Ask({"scene"}).Text() == scene; }
    // Puts the hero that far from an object with that component and name.
    void PlaceAt(const std::string& component, std::string_view name, float right = 0) const;
    // Gives the game a command, and kills it that long after, as a crash or a flat battery would.
    void KillDuring(std::vector<Data> command, std::chrono::microseconds delay);

    // A rival who is frozen runs no frames, as if its device hung.
    bool isFrozen = false;

private:
    Process process;
};

// Two games and their server. They run from a copy of the game's files in which the clocks are shorter.
class Duel {
    ScratchFolder installation;
    std::filesystem::path Install(Seconds matchLength) const;

public:
    explicit Duel(Seconds matchLength = 600s);

    using Item = TypeItemSkillPlayer;

    // One of them alone, as below.
    void Enter(Rival& rival, const std::string& name, Item item);
    // From a fresh save to the arena's menu, where "Host" and "Guest" each pick an item that they own two of.
    void Enter(Item hostItem = Item::Null, Item guestItem = Item::Null);
    // The host opens the room, and so is the master client.
    void Meet();
    void AwaitStart();
    // All three.
    void Start(Item hostItem = Item::Null, Item guestItem = Item::Null);

    // Both games run side by side, some ten times as fast as the wall clock. Only a span on one device is
    // exact: what one sends may take many frames to reach the other, so wait for that with Until.
    void Run(Seconds time);
    // Throws when it has not come true after that much of the games' time.
    void Until(const std::function<bool()>& condition, Seconds limit = 120s);
    // Runs the heroes over the top of the course to just short of its goal, at a quick hero's pace, so that
    // each device sees the other's race as one that could have been run.
    void Approach(std::initializer_list<const Rival*> runners);
    // The same, each to the place given, over the top or down to it.
    void RunTo(const std::vector<std::pair<const Rival*, float>>& ends);
    // Holds the rival on the loading screen, and lets the other into the match.
    void LeaveBehind(Rival& late);
    void AwaitResult(const Rival& winner, const Rival& loser);

    // The save of the host (1) or the guest (2), after that game has quit.
    Rival Reopened(int player) const { return {installation.path, server.Address(), player}; }

    TestServer server;
    Rival host, guest;
};
