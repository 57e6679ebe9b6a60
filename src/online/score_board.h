#pragma once

#include <vector>

#include "base/date_time.h"
#include "online/answer.h"
#include "wire/score_messages.h"
#include "wire/season.h"
#include "wire/signature.h"

namespace online {

class Http;
using wire::Score;
using wire::Season;

// The server's score boards and its clock. Each handler is called once, in a later frame. Requests are signed
// by the server's clock, so the first one waits for its time.
//
//     scores.RankOf(board, user, [](const online::Answer<online::Score>& mine) {
//         if (mine) Show(mine->rank);
//         else if (mine.failure == online::Failure::NoSuchScore) ShowUnranked();
//     });
class ScoreBoard {
public:
    ScoreBoard(Http& http, wire::Signer signer) : http(http), signer(std::move(signer)) {}

    // Takes the user, value, name and avatar, and answers with the score's id. A user has one score on a
    // board: saving again changes it, so a save whose answer was lost can simply be repeated.
    void Save(std::string board, Score score, AnswerHandler<Score> handler);
    // The same, but a lower value leaves the score as it is.
    void SaveBest(std::string board, Score score, AnswerHandler<Score> handler);
    void Edit(std::string scoreId, int value, AnswerHandler<Score> handler);

    // Each user's last value written within the season, best first.
    void Top(std::string board, Season season, int count, AnswerHandler<std::vector<Score>> handler);
    void TopOfAllTime(std::string board, int count, AnswerHandler<std::vector<Score>> handler);
    // Among all the scores of the board, whatever their season.
    void RankOf(std::string board, std::string user, AnswerHandler<Score> handler);

    // In UTC.
    void ServerTime(AnswerHandler<DateTime> handler);

    // The name under which the server knows this device.
    std::string Device() const { return signer.Device(); }

private:
    void AskForList(const wire::ScoreRequest& request, AnswerHandler<std::vector<Score>> handler);
    void AskForOne(const wire::ScoreRequest& request, AnswerHandler<Score> handler);
    void Ask(const wire::ScoreRequest& request, AnswerHandler<std::vector<Score>> handler, bool mayRetry);
    void Post(const wire::ScoreRequest& request, AnswerHandler<std::vector<Score>> handler, bool mayRetry);

    Http& http;
    wire::Signer signer;
    // How far the server's clock is ahead of this one's, once known.
    std::optional<DateTime::duration> lead;
};

}  // namespace online
