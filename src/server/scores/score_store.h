#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "wire/score_messages.h"

namespace server {

struct StoredScore {
    std::string board;
    std::string device;
    wire::Score score;
};

// Where scores are kept. One thread at a time; every operation throws when the storage fails.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;

    virtual std::optional<StoredScore> FindById(const std::string& id) = 0;
    virtual std::optional<StoredScore> FindByUser(const std::string& board, const std::string& user) = 0;
    // How many scores of the board the device has saved.
    virtual int CountOf(const std::string& board, const std::string& device) = 0;
    // As the score's present value and its standing in that season. It is on the disk when this returns.
    virtual void Put(const StoredScore& stored, int64_t season) = 0;

    virtual std::vector<wire::Score> Top(const wire::TopScores& query) = 0;
    virtual int RankOf(const std::string& id) = 0;
};

std::unique_ptr<ScoreStore> OpenSqliteScoreStore(const std::filesystem::path& file);

}  // namespace server
