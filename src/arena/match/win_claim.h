#pragma once

#include <optional>

#include "arena/match/time_out.h"
#include "arena/network/room_member.h"
#include "engine/game_wide.h"
#include "engine/time.h"

// What this device knows when the other player says that it has won. The devices never send each other a
// result, so a claim is judged by what the claimant has published of its race.
struct WinClaim {
    Standing claimant, mine;
    bool claimantIsMaster = false;
    // How long the race has been on; nothing before it has begun.
    std::optional<Seconds> raced;
    // On this device's match clock.
    std::optional<float> secondsLeft;
    bool isAtGoal = false;
    // Less than any hero needs from the start to that goal.
    Seconds shortestRace{};
    // Every place that the claimant published on its way is one that a hero could have run to.
    bool courseHolds = true;

    // A walkover, claimed before the race: the claimant must have loaded the match, and waited for this
    // player in vain, so this device must have come late, or not yet, after setting out a while ago.
    bool isWalkover = false, claimantHasLoaded = false;
    Seconds sinceSetOut{};
    // When this device was seen in the match, from its setting out.
    std::optional<Seconds> cameAfter;
};

// A claim that is held is taken once it could be true, as if it had come then.
enum class ClaimVerdict { Take, Hold, Drop };

// A walkover stands from a claimant that could have waited in vain. A claim from the goal stands once a hero
// could have run there, and one at the time-out when the published values bear it out.
ClaimVerdict Judge(const WinClaim& claim);

Standing StandingOf(const wire::Player& player);

// A moment of this device. The game's clock stands still while a device hangs, and the network's, which
// keeps the wall clock's pace, falls behind a game that runs faster than life (as the tests run it): the
// longer of the two spans counts.
struct Moment {
    double game = 0, network = 0;

    static Moment Now();
    Seconds Until(const Moment& later) const;
};

// The other player's published places over a race, judged one after the other. Each step is paid for by the
// time since the one before at the top speed, and time that goes unused is saved up for a short while only,
// for places that the line brings in a bunch. So a course that leaps, or stands and then leaps, is no run.
class PublishedCourse {
public:
    explicit PublishedCourse(float topSpeed = 0) : topSpeed(topSpeed) {}

    void Begin(float startX, Moment now);
    void Follow(float x, Moment now);
    // Either connection is gone for now: all of the time until the next place may have been run.
    void Excuse() { isExcused = true; }
    bool Holds() const { return holds; }

private:
    float topSpeed;
    // The last place, and when the last one was judged.
    float x = 0, credit = 0;
    Moment at;
    bool hasBegun = false, holds = true, isExcused = false;
};

// The claims of the win over one match, from both players in the room's order: the first that stands decides.
// The other player's is judged first, and may be held for a while; this player's own waits behind it.
class WinClaims : RoomMember {
public:
    // When this device leaves for a match scene.
    static void SetOut() { setOutAt = Moment::Now(); }

    // When the race begins, with the hero at the start.
    void Begin(float startX);
    void Claim(int actor);
    // Whether this player has won, once a claim stands.
    std::optional<bool> Outcome();
    // Each frame: a player whose connection is gone runs on unseen.
    void Watch();
    // How the other player stands by what it has published, as far as this device can believe it: a boss is
    // hurt no faster than the strongest sword can hurt it, and only once its player has reached it.
    Standing Believed(const wire::Player& other) const;

private:
    static inline Moment& setOutAt = GameWide(Moment{});

    struct Held {
        int actor = 0;
        double since = 0;
        bool isWalkover = false;
    };

    void OnPlayerPropertiesUpdate(const wire::Player& player, const wire::Properties& changes) override;
    void OnRemoteCall(const wire::RemoteCall& call, int sender) override;
    WinClaim Facts(const wire::Player& claimant, const Held& claim);
    std::optional<Seconds> Raced() const;
    bool WasGoneForAWalkover() const;

    std::optional<double> beganAt;
    std::optional<Moment> seenHereAt, otherInRingAt;
    // The last frame in which this device was in the room, by the relay's word too.
    std::optional<Moment> presentAt;
    float startX = 0;
    PublishedCourse course;
    std::optional<bool> outcome;
    // The other player's claim that is not decided yet.
    std::optional<Held> held;
    bool ownClaimWaits = false, hasLogged = false;
};
