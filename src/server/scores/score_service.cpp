/*
 * Takes a signed request through a fixed row of gates: the address's budget, the signature,
 * decoding, then the replay guard. What passes goes to the overload for its message type. Reads
 * answer from the store directly, while both kinds of write end in Put, which checks ownership,
 * soundness and the write budgets before anything is stored.
 */
#include "server/scores/score_service.h"

#include "wire/codec.h"
#include "wire/season.h"
#include "wire/vocabulary.h"

namespace server {
namespace {

constexpr int statusTooMany = 429;
constexpr int statusBusy = 503;

bool IsIdentifier(std::string_view text) { return !text.empty() && wire::IsPlainName(text); }

bool IsSound(const StoredScore& stored) {
    const wire::Score& score = stored.score;
    return IsIdentifier(stored.board) && IsIdentifier(score.user) &&
           wire::AllowedForOneself({{wire::avatarDefault, score.avatar}, {wire::score, score.value}});
}

Response ListOf(const std::vector<wire::Score>& scores) { return {statusOk, wire::Encode(scores)}; }

}  // namespace

Response ScoreService::Answer(std::string_view signedRequest, const std::string& client) {
    {
        // Before the signature is checked, which costs more than the refusal.
        const std::scoped_lock lock(mutex);
        // Spent even if the signature then fails. The lock ends with this block, so that verifying
        // and decoding hold up no other thread.
        if (!requestsFrom.Spend(client, clock.Now())) return {statusTooMany};
    }
    const auto verified = wire::Verify(keys, signedRequest);
    if (!verified) return {wire::statusRefused};
    const auto request = wire::Decode<wire::ScoreRequest>(verified->message);
    if (!request) return {statusBadRequest};

    // Held to the end, because the budgets, the replay guard and the store are shared and the
    // store takes one thread at a time. The private overloads and Put rely on it and must not lock
    // again.
    const std::scoped_lock lock(mutex);
    const Asker asker{*verified, client, clock.Now()};
    // Asked only after the signature holds, so unsigned requests fill no memory in the guard. A
    // nonce admitted here stays used even if the request is refused further down.
    switch (replays.Admit(verified->nonce, verified->signedAt, asker.now)) {
        case ReplayGuard::Verdict::Fresh: break;
        case ReplayGuard::Verdict::Stale:
        // The server's time goes back with the refusal, so that the device can see how far off its
        // clock is.
        case ReplayGuard::Verdict::Repeated: return {wire::statusStale, ToText(asker.now), "text/plain"};
        case ReplayGuard::Verdict::Full: return {statusBusy};
    }
    return std::visit([&](const auto& asked) { return Answer(asked, asker); }, *request);
}

Response ScoreService::Answer(const wire::SaveScore& request, const Asker& asker) {
    if (!wire::IsShownName(request.score.name)) return {wire::statusBadName};
    StoredScore stored{request.board, asker.request.device, request.score};
    stored.score.id = wire::RandomToken();
    const auto earlier = store->FindByUser(request.board, request.score.user);
    if (earlier) {
        // A user's existing score keeps its id and its first device. Put compares that device with
        // the asker's, so saving under a user that another device holds is refused there.
        stored.device = earlier->device;
        stored.score.id = earlier->score.id;
        // With keepBest, a 700 sent after a stored 900 is stored as 900, while the new name and
        // avatar still take effect.
        if (request.keepBest) stored.score.value = std::max(stored.score.value, earlier->score.value);
    }
    return Put(stored, !earlier, asker);
}

Response ScoreService::Answer(const wire::EditScore& request, const Asker& asker) {
    auto stored = store->FindById(request.id);
    if (!stored) return {wire::statusNoSuchScore};
    // Replaces the value outright, so an edit can also lower it.
    stored->score.value = request.value;
    return Put(*stored, false, asker);
}

Response ScoreService::Answer(const wire::TopScores& request, const Asker&) {
    if (request.count < 1 || request.count > wire::longestRanking) return {statusBadRequest};
    return ListOf(store->Top(request));
}

Response ScoreService::Answer(const wire::UserRank& request, const Asker&) {
    auto stored = store->FindByUser(request.board, request.user);
    if (!stored) return {wire::statusNoSuchScore};
    stored->score.rank = store->RankOf(stored->score.id);
    return ListOf({stored->score});
}

Response ScoreService::Put(const StoredScore& stored, bool isNew, const Asker& asker) {
    const std::string& device = asker.request.device;
    if (stored.device != device || !IsSound(stored)) return {wire::statusRefused};
    if (isNew) {
        // At the default limit of 4, a device with four scores on the board is refused a fifth but
        // may still change those four.
        if (store->CountOf(stored.board, device) >= limits.scoresPerDevice) return {wire::statusRefused};
        // Only looked at here and spent below, so that a write which the device's own budget
        // refuses costs the address none of its new scores.
        if (!newScoresFrom.Allows(asker.client, asker.now)) return {statusTooMany};
    }
    if (!writesOfDevice.Spend(device, asker.now)) return {statusTooMany};
    if (isNew) newScoresFrom.Spend(asker.client, asker.now);

    store->Put(stored, wire::Season::At(asker.now).number);
    return ListOf({stored.score});
}

}  // namespace server
