#pragma once

#include <mutex>

#include "server/clock.h"
#include "server/http/response.h"
#include "server/scores/score_store.h"
#include "wire/keys.h"

namespace server {

// The score board's rules: who may write what, and into which season. Any thread may call it.
class ScoreService {
public:
    ScoreService(std::unique_ptr<ScoreStore> store, wire::Keys keys, Clock clock)
        : store(std::move(store)), keys(std::move(keys)), clock(clock) {}

    // From the client at that address.
    Response Answer(std::string_view signedRequest, const std::string& client);

private:
    Response Answer(const wire::SaveScore& request, const std::string& device);
    Response Answer(const wire::EditScore& request, const std::string& device);
    Response Answer(const wire::TopScores& request, const std::string& device);
    Response Answer(const wire::UserRank& request, const std::string& device);
    Response Put(const StoredScore& stored, const std::string& device);

    std::mutex mutex;
    std::unique_ptr<ScoreStore> store;
    wire::Keys keys;
    Clock clock;
};

}  // namespace server
