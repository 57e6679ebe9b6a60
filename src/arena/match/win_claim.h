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

    // A walkover, claimed before the race: the claimant must have loaded the match, and waited for this
    // player in vain, so this device cannot have been there for long, and must have set out for the match a
    // while ago.
    bool isWalkover = false, claimantHasLoaded = false, wasSeenHere = false;
    Seconds sinceSetOut{};
};

// A claim that is held is taken once it could be true, as if it had come then.
enum class ClaimVerdict { Take, Hold, Drop };

// A walkover stands once the claimant could have waited long enough. A claim from the goal stands once a hero
// could have got there, and one at the time-out when the published values bear it out.
ClaimVerdict Judge(const WinClaim& claim);

Standing StandingOf(const wire::Player& player);

// The claims of the win over one match, from both players in the room's order: the first that stands decides.
// The other player's is judged first, and may be held for a while; this player's own waits behind it.
class WinClaims : RoomMember {
public:
    // When this device leaves for a match scene.
    static void SetOut() { setOutAt = Time::UnscaledNow(); }

    // When the race begins, with the hero at the start.
    void Begin(float startX);
    void Claim(int actor);
    // Whether this player has won, once a claim stands.
    std::optional<bool> Outcome();

private:
    static inline double& setOutAt = GameWide(0.0);

    struct Held {
        int actor = 0;
        double since = 0;
        bool isWalkover = false;
    };

    void OnPlayerPropertiesUpdate(const wire::Player& player, const wire::Properties& changes) override;
    WinClaim Facts(const wire::Player& claimant, const Held& claim) const;
    std::optional<Seconds> Raced() const;

    std::optional<double> beganAt, seenHereAt;
    float startX = 0;
    std::optional<bool> outcome;
    // The other player's claim that is not decided yet.
    std::optional<Held> held;
    bool ownClaimWaits = false, hasLogged = false;
};
