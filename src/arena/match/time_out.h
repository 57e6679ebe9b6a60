#pragma once

// How far a player has come when time is called.
struct Standing {
    float bossHealth = 0;
    float x = 0;
};

// The weaker boss wins, then the player who is further on, then the master client.
inline bool WinsAtTimeOut(Standing mine, Standing other, bool isMasterClient) {
    if (mine.bossHealth != other.bossHealth) return mine.bossHealth < other.bossHealth;
    return mine.x != other.x ? mine.x > other.x : isMasterClient;
}
