#pragma once

#include <mutex>

#include "server/clock.h"
#include "server/http/response.h"
#include "server/scores/budgets.h"
#include "server/scores/replay_guard.h"
#include "server/scores/score_store.h"
#include "wire/keys.h"
#include "wire/signature.h"

namespace server {

// How much of the board one device or one address may have.
struct ScoreLimits {
    // Scores of one device on one board: a player who starts afresh makes a new one.
    int scoresPerDevice = 4;
    // Writes of one device, after a match or a level.
    int writesPerMinute = 10;
    // Devices cost nothing to make, so new scores are counted by the address that they come from too.
    int newScoresPerHour = 10;
    // Requests of any kind from one address, a fifth of them at once: far more than a game asks, and
    // too few to keep the board busy for others.
    int requestsPerMinute = 600;
};

// The score board's rules: who may write what, how often, and into which season. Any thread may call it.
class ScoreService {
public:
    ScoreService(std::unique_ptr<ScoreStore> store, wire::Keys keys, Clock clock, ScoreLimits limits = {})
        : store(std::move(store)),
          keys(std::move(keys)),
          clock(clock),
          limits(limits),
          writesOfDevice(limits.writesPerMinute, limits.writesPerMinute),
          newScoresFrom(limits.newScoresPerHour, limits.newScoresPerHour / 60.0),
          requestsFrom(limits.requestsPerMinute / 5.0, limits.requestsPerMinute) {}

    // From the client at that address.
    Response Answer(std::string_view signedRequest, const std::string& client);

private:
    struct Asker {
        const wire::Signed& request;
        const std::string& client;
        DateTime now;
    };

    Response Answer(const wire::SaveScore& request, const Asker& asker);
    Response Answer(const wire::EditScore& request, const Asker& asker);
    Response Answer(const wire::TopScores& request, const Asker& asker);
    Response Answer(const wire::UserRank& request, const Asker& asker);
    Response Put(const StoredScore& stored, bool isNew, const Asker& asker);

    std::mutex mutex;
    std::unique_ptr<ScoreStore> store;
    wire::Keys keys;
    Clock clock;
    ScoreLimits limits;
    ReplayGuard replays;
    Budgets writesOfDevice;
    Budgets newScoresFrom;
    Budgets requestsFrom;
};

}  // namespace server
