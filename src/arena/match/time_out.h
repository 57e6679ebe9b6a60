#pragma once

#include <algorithm>

// How far a player has come when time is called.
struct Standing {
    float bossHealth = 0;
    float x = 0;
};

// The weaker boss wins, then the player who is further on, then the master client.
inline bool WinsAtTimeOut(Standing mine, Standing other, bool isMasterClient) {
    // A last blow may take more than was left, but one beaten boss is as weak as another.
    const float myBoss = std::max(mine.bossHealth, 0.f), otherBoss = std::max(other.bossHealth, 0.f);
    if (myBoss != otherBoss) return myBoss < otherBoss;
    return mine.x != other.x ? mine.x > other.x : isMasterClient;
}
