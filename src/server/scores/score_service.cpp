#include "server/scores/score_service.h"

#include "wire/codec.h"
#include "wire/season.h"
#include "wire/signature.h"
#include "wire/vocabulary.h"

namespace server {
namespace {

bool IsIdentifier(std::string_view text) { return !text.empty() && wire::IsPlainName(text); }

bool IsSound(const StoredScore& stored) {
    const wire::Score& score = stored.score;
    return IsIdentifier(stored.board) && IsIdentifier(score.user) &&
           wire::AllowedForOneself({{wire::facebookName, score.name},
                                    {wire::avatarDefault, score.avatar},
                                    {wire::score, score.value}});
}

Response ListOf(const std::vector<wire::Score>& scores) { return {statusOk, wire::Encode(scores)}; }

}  // namespace

Response ScoreService::Answer(std::string_view signedRequest, const std::string& /*client*/) {
    const auto verified = wire::Verify(keys, signedRequest);
    if (!verified) return {wire::statusRefused};
    const auto request = wire::Decode<wire::ScoreRequest>(verified->message);
    if (!request) return {statusBadRequest};

    const std::scoped_lock lock(mutex);
    return std::visit([&](const auto& asked) { return Answer(asked, verified->device); }, *request);
}

Response ScoreService::Answer(const wire::SaveScore& request, const std::string& device) {
    StoredScore stored{request.board, device, request.score};
    stored.score.id = wire::RandomToken();
    if (const auto earlier = store->FindByUser(request.board, request.score.user)) {
        stored.device = earlier->device;
        stored.score.id = earlier->score.id;
        if (request.keepBest) stored.score.value = std::max(stored.score.value, earlier->score.value);
    }
    return Put(stored, device);
}

Response ScoreService::Answer(const wire::EditScore& request, const std::string& device) {
    auto stored = store->FindById(request.id);
    if (!stored) return {wire::statusNoSuchScore};
    stored->score.value = request.value;
    return Put(*stored, device);
}

Response ScoreService::Answer(const wire::TopScores& request, const std::string&) {
    if (request.count < 1 || request.count > wire::longestRanking) return {statusBadRequest};
    return ListOf(store->Top(request));
}

Response ScoreService::Answer(const wire::UserRank& request, const std::string&) {
    auto stored = store->FindByUser(request.board, request.user);
    if (!stored) return {wire::statusNoSuchScore};
    stored->score.rank = store->RankOf(stored->score.id);
    return ListOf({stored->score});
}

Response ScoreService::Put(const StoredScore& stored, const std::string& device) {
    if (stored.device != device || !IsSound(stored)) return {wire::statusRefused};
    store->Put(stored, wire::Season::At(clock.Now()).number);
    return ListOf({stored.score});
}

}  // namespace server
