/*
 * Keeps scores in SQLite: one row in scores for each user of a board, with the present value, and
 * one in standings for each season in which that score was written. Put changes both tables in one
 * transaction, and the ranking queries order by value and then by the write counter, so the
 * earlier of two equal values stands higher. Query wraps a prepared statement, binding on
 * construction and running as its rows are stepped through.
 */
#include <fmt/format.h>
#include <sqlite3.h>

#include "base/owned.h"
#include "server/scores/score_store.h"

namespace server {
namespace {

// `written` counts the writes, and so orders equal values.
constexpr auto schema = R"(
    PRAGMA busy_timeout = 2000;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA cache_size = -65536;
    CREATE TABLE IF NOT EXISTS scores (
        number INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, board TEXT NOT NULL, user TEXT NOT NULL,
        device TEXT NOT NULL, name TEXT NOT NULL, avatar INTEGER NOT NULL, value INTEGER NOT NULL,
        written INTEGER NOT NULL, UNIQUE (board, user));
    CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, value DESC, written);
    CREATE INDEX IF NOT EXISTS scores_by_device ON scores (device, board);
    CREATE TABLE IF NOT EXISTS standings (
        score INTEGER NOT NULL REFERENCES scores, season INTEGER NOT NULL, board TEXT NOT NULL,
        value INTEGER NOT NULL, written INTEGER NOT NULL, PRIMARY KEY (score, season)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS standings_by_rank ON standings (board, season, value DESC, written);
)";

// Call it straight after the operation that it checks: sqlite3_errmsg tells of the latest call on
// the connection.
void Require(bool holds, sqlite3* database) {
    if (holds) return;
    const char* file = sqlite3_db_filename(database, "main");
    throw std::runtime_error(
        fmt::format("{}: {}", file ? file : "the score board", sqlite3_errmsg(database)));
}

// One prepared statement, finalized with the object. Nothing runs until the first NextRow, so even
// a statement without rows needs that call. It holds a bare pointer to the database and must not
// outlive it.
class Query {
public:
    Query(sqlite3* database, const char* sql, const auto&... parameters) : database(database) {
        sqlite3_stmt* prepared = nullptr;
        Require(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr) == SQLITE_OK, database);
        statement.reset(prepared);
        // SQLite numbers parameters from 1, hence the increment before each use. The comma fold
        // binds from left to right, so arguments must follow the order of the placeholders.
        [[maybe_unused]] int index = 0;
        (Bind(++index, parameters), ...);
    }

    bool NextRow() {
        const int result = sqlite3_step(statement.get());
        Require(result == SQLITE_ROW || result == SQLITE_DONE, database);
        return result == SQLITE_ROW;
    }

    int64_t Number(int column) const { return sqlite3_column_int64(statement.get(), column); }
    // For columns that cannot be NULL, since a NULL would come back as a null pointer, from which
    // no string can be made.
    std::string Text(int column) const {
        return reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    }

    // From the columns id, user, value, name, avatar.
    wire::Score Score() const {
        return {Text(0), Text(1), static_cast<int>(Number(2)), Text(3), static_cast<int>(Number(4))};
    }

private:
    void Bind(int index, int64_t number) { sqlite3_bind_int64(statement.get(), index, number); }
    void Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT has SQLite copy the text, so the argument need not live as long as the
        // statement.
        sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }

    sqlite3* database;
    Owned<sqlite3_stmt, sqlite3_finalize> statement;
};

class SqliteScoreStore final : public ScoreStore {
public:
    explicit SqliteScoreStore(const std::filesystem::path& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        // Owned before the result is checked: a failed open usually still yields a handle, which
        // carries the error message and has to be closed.
        database.reset(opened);
        Require(result == SQLITE_OK, opened);
        Execute(schema);
        // The counter goes on from the highest stored number, so that order holds across restarts.
        // On an empty table max gives one row with NULL, which reads as 0, and the first write
        // becomes 1.
        Query last = Ask("SELECT max(written) FROM scores");
        if (last.NextRow()) writes = last.Number(0);
    }

    std::optional<StoredScore> FindById(const std::string& id) override {
        return Found(Ask("SELECT id, user, value, name, avatar, board, device FROM scores WHERE id = ?", id));
    }

    std::optional<StoredScore> FindByUser(const std::string& board, const std::string& user) override {
        return Found(Ask(
            "SELECT id, user, value, name, avatar, board, device FROM scores WHERE board = ? AND user = ?",
            board, user));
    }

    int CountOf(const std::string& board, const std::string& device) override {
        Query count = Ask("SELECT count(*) FROM scores WHERE device = ? AND board = ?", device, board);
        count.NextRow();
        return static_cast<int>(count.Number(0));
    }

    void Put(const StoredScore& stored, int64_t season) override {
        const wire::Score& score = stored.score;
        // Takes the write lock at once, so any wait for another writer happens here and not
        // between the two statements. It stands outside the try because a failed BEGIN leaves
        // nothing to roll back.
        Execute("BEGIN IMMEDIATE");
        try {
            // A known id updates its row, leaving board, user and device alone. An unchanged value
            // keeps its old place among equals: if 500 was write 3, saving 500 again as write 9
            // leaves 3, while 510 takes 9. A new id for a user already on the board breaks UNIQUE
            // (board, user) instead, and throws.
            Ask(R"(INSERT INTO scores (id, board, user, device, name, avatar, value, written)
                   VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)
                   ON CONFLICT (id) DO UPDATE SET name = ?5, avatar = ?6, value = ?7,
                       written = iif(value = ?7, written, ?8))",
                score.id, stored.board, score.user, stored.device, score.name, score.avatar, score.value,
                ++writes)
                .NextRow();
            // Copies the row as the statement above left it, in the column order of standings. The
            // key is score and season, so this replaces the present season's standing and leaves
            // those of earlier seasons as they were.
            Ask("REPLACE INTO standings SELECT number, ?, board, value, written FROM scores WHERE id = ?",
                season, score.id)
                .NextRow();
            Execute("COMMIT");
        } catch (...) {
            // Calls SQLite directly, not through Execute, so that a failing rollback cannot throw
            // in place of the first error. The counter is not set back; a gap does no harm, as
            // only the order counts.
            sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    std::vector<wire::Score> Top(const wire::TopScores& query) override {
        // A season's ranking takes value and order from standings, but name and avatar from
        // scores, so a renamed player appears under the new name in old seasons too.
        Query rows = query.season == wire::TopScores::allTime
                         ? Ask(R"(SELECT id, user, value, name, avatar FROM scores
                                  WHERE board = ? ORDER BY value DESC, written LIMIT ?)",
                               query.board, query.count)
                         : Ask(R"(SELECT id, user, standings.value, name, avatar
                                  FROM standings JOIN scores ON number = score
                                  WHERE standings.board = ? AND season = ?
                                  ORDER BY standings.value DESC, standings.written LIMIT ?)",
                               query.board, query.season, query.count);
        std::vector<wire::Score> top;
        while (rows.NextRow()) {
            top.push_back(rows.Score());
            top.back().rank = static_cast<int>(top.size());
        }
        return top;
    }

    int RankOf(const std::string& id) override {
        // Counts the scores ahead on the same board, over all time, and adds one. With 900, a 700
        // of write 2 and a 700 of write 7, the last has two ahead and ranks third. An unknown id
        // matches no rows and would give 1, so look the score up first.
        Query ahead = Ask(R"(SELECT count(*) FROM scores AS own JOIN scores AS other USING (board)
                             WHERE own.id = ? AND other.value >= own.value
                                 AND (other.value > own.value OR other.written < own.written))",
                          id);
        ahead.NextRow();
        return static_cast<int>(ahead.Number(0)) + 1;
    }

private:
    Query Ask(const char* sql, const auto&... parameters) {
        return Query(database.get(), sql, parameters...);
    }

    void Execute(const char* sql) {
        Require(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK, database.get());
    }

    // Both finders must select the same seven columns in this order: the first five are read by
    // Score, then come board and device.
    static std::optional<StoredScore> Found(Query query) {
        if (!query.NextRow()) return std::nullopt;
        return StoredScore{query.Text(5), query.Text(6), query.Score()};
    }

    // sqlite3_close refuses while statements are open, so each Query has to be gone before the
    // store is.
    Owned<sqlite3, sqlite3_close> database;
    int64_t writes = 0;
};

}  // namespace

std::unique_ptr<ScoreStore> OpenSqliteScoreStore(const std::filesystem::path& file) {
    return std::make_unique<SqliteScoreStore>(file);
}

}  // namespace server
