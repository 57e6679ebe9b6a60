#pragma once

#include <optional>

#include "arena/match/time_out.h"
#include "engine/time.h"

namespace wire {
struct Player;
}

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
};

// A claim that is held is taken once the shortest race is over, as if it had come then.
enum class ClaimVerdict { Take, Hold, Drop };

// Before the race there is only a walkover to claim. A claim from the goal stands once a hero could have got
// there, and one at the time-out when the published values bear it out.
ClaimVerdict Judge(const WinClaim& claim);

Standing StandingOf(const wire::Player& player);

// The claims of the win over one match, from both players in the room's order: the first that stands decides.
// The other player's is judged first, and may be held for a while; this player's own waits behind it.
class WinClaims {
public:
    // When the race begins, with the hero at the start.
    void Begin(float startX);
    void Claim(int actor);
    // Whether this player has won, once a claim stands.
    std::optional<bool> Outcome();

private:
    ClaimVerdict Judge(const wire::Player& claimant) const;
    std::optional<Seconds> Raced() const;

    std::optional<double> beganAt;
    float startX = 0;
    std::optional<bool> outcome;
    // The other player's claim that is not decided yet, and since when.
    std::optional<int> held;
    double heldSince = 0;
    bool ownClaimWaits = false, hasLogged = false;
};
