#pragma once

#include "engine/scene/singleton.h"

// Signs the player in to the game services, and reports the levels won to their leaderboard.
class LeaderboardManagerCustom : public Singleton<LeaderboardManagerCustom> {
public:
    static void Describe(Schema<LeaderboardManagerCustom>& schema);
    void OnStart() override;

    // Reports the highest level reached, once signed in.
    void LoginGoogle();
    // A player who is not signed in reports nothing: the next sign-in makes up for it.
    static void AddScoreLeaderBoard(int64_t score);
    void ShowLeaderBoardUI();

private:
    void SignIn(std::function<void(bool succeeded)> then);
};
