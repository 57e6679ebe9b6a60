#include "online/score_board.h"

#include "online/http.h"
#include "wire/codec.h"
#include "wire/paths.h"

namespace online {
namespace {

constexpr size_t largestRanking = 512 * 1024;

template <class T>
Answer<T> AnswerOf(const Transfer& transfer, std::optional<T> value) {
    if (value) return {std::move(value)};
    const Failure failure = transfer.status == wire::statusNoSuchScore ? Failure::NoSuchScore
                            : transfer.status == wire::statusRefused   ? Failure::Refused
                                                                       : Failure::NoAnswer;
    return {std::nullopt, failure, transfer.Succeeded() ? "the answer is unreadable" : transfer.error};
}

}  // namespace

void ScoreBoard::Save(std::string board, Score score, AnswerHandler<Score> handler) {
    AskForOne(wire::SaveScore{std::move(board), std::move(score), false}, std::move(handler));
}

void ScoreBoard::SaveBest(std::string board, Score score, AnswerHandler<Score> handler) {
    AskForOne(wire::SaveScore{std::move(board), std::move(score), true}, std::move(handler));
}

void ScoreBoard::Edit(std::string scoreId, int value, AnswerHandler<Score> handler) {
    AskForOne(wire::EditScore{std::move(scoreId), value}, std::move(handler));
}

void ScoreBoard::Top(std::string board, Season season, int count, AnswerHandler<std::vector<Score>> handler) {
    AskForList(wire::TopScores{std::move(board), season.number, count}, std::move(handler));
}

void ScoreBoard::TopOfAllTime(std::string board, int count, AnswerHandler<std::vector<Score>> handler) {
    AskForList(wire::TopScores{std::move(board), wire::TopScores::allTime, count}, std::move(handler));
}

void ScoreBoard::RankOf(std::string board, std::string user, AnswerHandler<Score> handler) {
    AskForOne(wire::UserRank{std::move(board), std::move(user)}, std::move(handler));
}

void ScoreBoard::ServerTime(AnswerHandler<DateTime> handler) {
    http.Send({wire::paths::time}, [handler = std::move(handler)](const Transfer& transfer) {
        handler(AnswerOf(transfer, ParseDateTime(transfer.body)));
    });
}

void ScoreBoard::AskForList(const wire::ScoreRequest& request, AnswerHandler<std::vector<Score>> handler) {
    http.Send({wire::paths::scores, signer.Sign(wire::Encode(request)), largestRanking},
              [handler = std::move(handler)](const Transfer& transfer) {
                  handler(AnswerOf(transfer, wire::Decode<std::vector<Score>>(transfer.body)));
              });
}

void ScoreBoard::AskForOne(const wire::ScoreRequest& request, AnswerHandler<Score> handler) {
    AskForList(request, [handler = std::move(handler)](const Answer<std::vector<Score>>& list) {
        if (list && list->size() == 1) return handler({list->front()});
        handler({std::nullopt, list.failure, list.error});
    });
}

}  // namespace online
