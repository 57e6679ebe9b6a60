#pragma once

#include "online/score_board.h"

namespace online {

// Sign-in and the one leaderboard, on which each device keeps its best score.
class GameServices {
public:
    using ResultHandler = std::function<void(bool succeeded)>;

    GameServices(ScoreBoard& scores, std::string leaderboardId)
        : scores(scores), leaderboardId(std::move(leaderboardId)) {}

    void SignIn(ResultHandler handler);
    bool IsSignedIn() const { return signedIn; }
    // The user of this device's row.
    std::string PlayerId() const;

    // A player without a name is listed under a number.
    void ReportScore(int64_t score, std::string name, int avatar, ResultHandler handler);
    void LoadTop(int count, AnswerHandler<std::vector<Score>> handler);
    void LoadOwnScore(AnswerHandler<Score> handler);

private:
    ScoreBoard& scores;
    std::string leaderboardId;
    bool signedIn = false;
};

}  // namespace online
