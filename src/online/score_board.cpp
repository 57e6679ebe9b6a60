/*
 * Turns score questions into signed messages, posts them to the server and gives the handler a
 * value or the kind of failure. The score methods build a message and send it down through
 * AskForOne or AskForList to Ask, then Post. They share the clock difference in lead: ServerTime
 * sets it, and Ask fetches the time first while it is unset. A stale signature makes Post clear it
 * and go through Ask once more.
 */
#include "online/score_board.h"

#include "online/http.h"
#include "wire/codec.h"
#include "wire/paths.h"

namespace online {
namespace {

constexpr size_t largestRanking = 512 * 1024;

// A value counts as success whatever the status. Without one the status picks the failure, and a
// transfer that succeeded still fails here when its body could not be read.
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
    // allTime takes the place of the season's number in the message that Top sends.
    AskForList(wire::TopScores{std::move(board), wire::TopScores::allTime, count}, std::move(handler));
}

void ScoreBoard::RankOf(std::string board, std::string user, AnswerHandler<Score> handler) {
    AskForOne(wire::UserRank{std::move(board), std::move(user)}, std::move(handler));
}

void ScoreBoard::ServerTime(AnswerHandler<DateTime> handler) {
    http.Send({wire::paths::time}, [this, handler = std::move(handler)](const Transfer& transfer) {
        const auto time = transfer.Succeeded() ? ParseDateTime(transfer.body) : std::nullopt;
        // With 12:00:05 from the server and 12:00:02 here, lead becomes three seconds, which Post
        // adds to the signing time. An unreadable time leaves the old lead.
        if (time) lead = *time - UtcNow();
        handler(AnswerOf(transfer, time));
    });
}

void ScoreBoard::AskForList(const wire::ScoreRequest& request, AnswerHandler<std::vector<Score>> handler) {
    Ask(request, std::move(handler), true);
}

void ScoreBoard::Ask(const wire::ScoreRequest& request, AnswerHandler<std::vector<Score>> handler,
                     bool mayRetry) {
    if (lead) return Post(request, std::move(handler), mayRetry);
    // The request is captured by copy, since the caller's reference may be gone when the time
    // arrives.
    ServerTime([this, request, handler = std::move(handler), mayRetry](const Answer<DateTime>& time) {
        if (!time) return handler({std::nullopt, time.failure, time.error});
        Post(request, handler, mayRetry);
    });
}

// A server that was restarted with another clock, or a device whose clock jumped, makes a request stale: it
// is signed once more by the server's present time.
void ScoreBoard::Post(const wire::ScoreRequest& request, AnswerHandler<std::vector<Score>> handler,
                      bool mayRetry) {
    http.Send({wire::paths::scores, signer.Sign(wire::Encode(request), UtcNow() + *lead), largestRanking},
              [this, request, handler = std::move(handler), mayRetry](const Transfer& transfer) {
                  if (transfer.status == wire::statusStale && mayRetry) {
                      // Without a lead, Ask has to fetch the time again. Passing false ends it
                      // there: a second stale answer goes to the handler.
                      lead.reset();
                      return Ask(request, handler, false);
                  }
                  handler(AnswerOf(transfer, wire::Decode<std::vector<Score>>(transfer.body)));
              });
}

void ScoreBoard::AskForOne(const wire::ScoreRequest& request, AnswerHandler<Score> handler) {
    AskForList(request, [handler = std::move(handler)](const Answer<std::vector<Score>>& list) {
        // The server answers with a list even for one score, and a list of any other length yields
        // no value.
        if (list && list->size() == 1) return handler({list->front()});
        handler({std::nullopt, list.failure, list.error});
    });
}

}  // namespace online
