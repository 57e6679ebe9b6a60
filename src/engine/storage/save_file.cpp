/*
 * Holds the save as keys and values in memory, backed by an SQLite file. The constructor locks the
 * folder and loads the rows; a damaged file is moved aside and the save starts empty. Set and
 * Erase change only the memory and note the key in `changed`, and Commit writes the noted keys in
 * one transaction. If that fails, the keys stay noted and the database is closed, to be opened
 * again at a later try.
 */
#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/log.h"
#include "base/owned.h"
#include "engine/time.h"

namespace {

constexpr int commitsBetweenRetries = Time::framesPerSecond;

struct DatabaseError : std::runtime_error {
    DatabaseError(const char* message, int result, int systemError = 0)
        : runtime_error(message), code(result), systemError(systemError) {}

    // As opposed to a disk that is full or busy, when the file itself may be sound.
    bool MeansDamage() const {
        // SQLITE_ERROR is among them because a `settings` table without the expected columns makes
        // the query in Load fail with it.
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }
    // A disk that fills while the journal is being made up reads as a failed write.
    bool MeansFullDisk() const {
        // The low byte holds the primary result code: SQLITE_IOERR_WRITE, 778, becomes 10, which
        // is SQLITE_IOERR.
        return (code & 0xff) == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT;
    }
    bool MeansReadOnly() const {
        const int kind = code & 0xff;
        return kind == SQLITE_READONLY || kind == SQLITE_CANTOPEN || kind == SQLITE_PERM ||
               systemError == EROFS;
    }

    int code;
    int systemError;
};

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

std::string TextAt(const Statement& row, int column) {
    // The text must be fetched before its length, since fetching may convert the value and so
    // change the byte count. A null column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
}

SaveFile::Value ValueAt(const Statement& row, int column) {
    // The `value` column is declared without a type, so what Bind stored as an int, a float or a
    // text comes back as the same kind.
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
        case SQLITE_FLOAT: return float(sqlite3_column_double(row.get(), column));
        default: return TextAt(row, column);
    }
}

void Bind(const Statement& to, int place, int value) { sqlite3_bind_int(to.get(), place, value); }

void Bind(const Statement& to, int place, float value) { sqlite3_bind_double(to.get(), place, value); }

void Bind(const Statement& to, int place, const std::string& value) {
    // SQLITE_STATIC means that SQLite makes no copy: the string must stay alive and unchanged
    // until the statement has been stepped and reset.
    sqlite3_bind_text(to.get(), place, value.data(), int(value.size()), SQLITE_STATIC);
}

}  // namespace

// The system lets go of it when the game ends, however it ends.
class SaveFile::FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) {
        std::error_code shownByOpen;
        // A failure here is left for open to report, which fails too if there is still no folder.
        std::filesystem::create_directories(folder, shownByOpen);
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0)
            throw std::runtime_error(
                fmt::format("The data folder {} cannot be opened: {}. Name another with --data-dir.",
                            folder.string(), std::strerror(errno)));
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
        // The destructor does not run when the constructor throws, so the descriptor has to be
        // closed here.
        close(descriptor);
        throw std::runtime_error(fmt::format(
            "Another game is using {}. Give this one a folder of its own with --data-dir.", folder.string()));
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor); }

private:
    int descriptor;
};

class SaveFile::Database {
public:
    explicit Database(const std::filesystem::path& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        // Even a failed open can give a connection. It has to be closed, and Check takes the error
        // message from it.
        connection.reset(opened);
        Check(result);
        // Until the file has proved sound, closing it must leave it and its journal as they are.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        const Statement verdict = Prepare("PRAGMA quick_check");
        if (!Step(verdict) || TextAt(verdict, 0) != "ok")
            throw DatabaseError("its pages are broken", SQLITE_CORRUPT);
        // A statement still in the middle of its read would keep the change to WAL below from
        // going through.
        sqlite3_reset(verdict.get());
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

        Execute(
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    }

    void Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    // Tells whether there is a row to read.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

private:
    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        throw DatabaseError(sqlite3_errmsg(connection.get()), result, sqlite3_system_errno(connection.get()));
    }

    Owned<sqlite3, sqlite3_close_v2> connection;
};

SaveFile::SaveFile(const std::filesystem::path& dataFolder)
    : file(dataFolder / "save.db"), lock(std::make_unique<FolderLock>(dataFolder)) {
    try {
        Load();
    } catch (const DatabaseError& error) {
        const std::string problem =
            fmt::format("The save {} cannot be read: {}", file.string(), error.what());
        if (error.MeansDamage()) {
            Log::Error("{}", problem);
            // After this `database` is empty, and the first Commit that has changes makes a new
            // file.
            SetAside();
            return;
        }
        // A game that cannot save would lose all that the player does, and going on could write a beginner's
        // values over a save that may be sound.
        if (error.MeansFullDisk())
            throw std::runtime_error(fmt::format(
                "The disk is full: the game cannot save in {}. Make room on it and start the game again.",
                dataFolder.string()));
        if (error.MeansReadOnly())
            throw std::runtime_error(
                fmt::format("The data folder {} cannot be written: {}. Name another with --data-dir.",
                            dataFolder.string(), error.what()));
        throw std::runtime_error(problem);
    }
}

SaveFile::~SaveFile() = default;

void SaveFile::Load() {
    database = std::make_unique<Database>(file);
    const Statement rows = database->Prepare("SELECT key, value FROM settings");
    while (database->Step(rows)) values[TextAt(rows, 0)] = ValueAt(rows, 1);
}

void SaveFile::SetAside() {
    database.reset();
    values.clear();
    std::string aside;
    // Takes the first free name: if "save.db.damaged-1" exists, the next round tries
    // "save.db.damaged-2".
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    // The journal moves under the matching name, so it stays with the old file and is not taken
    // for that of the new one.
    for (const char* ending : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(file.string() + ending))
            std::filesystem::rename(file.string() + ending, aside + ending);
    }
    Log::Error("It has been set aside as {}, and the game starts afresh", aside);
    setAside = true;
}

const SaveFile::Value* SaveFile::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void SaveFile::Set(std::string_view key, Value value) {
    // The comparison covers the type as well, so an int 1 over a float 1 counts as a change. An
    // equal value causes no write.
    if (const Value* stored = Find(key); stored && *stored == value) return;
    values[std::string(key)] = std::move(value);
    changed.emplace(key);
}

void SaveFile::Erase(std::string_view key) {
    // The key is noted though it no longer has a value, which WriteChanges turns into a DELETE.
    if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

void SaveFile::EraseAll() {
    for (const auto& [key, value] : std::exchange(values, {})) changed.insert(key);
}

void SaveFile::Commit(Retry retry) {
    // While writing fails, a count of 60 would let 59 calls with WhenDue go by and try on the
    // 60th; any other Retry tries at once. Calls with nothing to write are not counted.
    if (changed.empty() || (failing && retry == Retry::WhenDue && --commitsUntilRetry > 0)) return;
    try {
        WriteChanges();
        // Reached only when the whole transaction has gone through, so a failed commit forgets no
        // key.
        changed.clear();
        if (std::exchange(failing, false)) Log::Info("The save has been written after all");
    } catch (const DatabaseError& error) {
        database.reset();  // which also rolls back
        commitsUntilRetry = commitsBetweenRetries;
        if (!std::exchange(failing, true))
            Log::Error("The save {} cannot be written: {}. Trying again.", file.string(), error.what());
    }
}

void SaveFile::WriteChanges() {
    if (!database) database = std::make_unique<Database>(file);
    const Statement write = database->Prepare("INSERT OR REPLACE INTO settings VALUES (?, ?)");
    const Statement erase = database->Prepare("DELETE FROM settings WHERE key = ?");
    // IMMEDIATE asks for the write lock at once, so a refusal comes before any row is touched.
    database->Execute("BEGIN IMMEDIATE");
    for (const std::string& key : changed) {
        // The value is looked up only now, so a key set several times since the last commit is
        // written once, with its latest value.
        const Value* value = Find(key);
        const Statement& statement = value ? write : erase;
        Bind(statement, 1, key);
        if (value) std::visit([&](const auto& held) { Bind(statement, 2, held); }, *value);
        database->Step(statement);
        // Without the reset, the next Bind on the same statement would be refused.
        sqlite3_reset(statement.get());
    }
    database->Execute("COMMIT");
}
