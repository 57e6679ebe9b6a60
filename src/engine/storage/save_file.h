#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

// The stored values of one data folder: all in memory, and behind that one SQLite file.
class SaveFile {
public:
    using Value = std::variant<int, float, std::string>;
    enum class Retry { WhenDue, Now };

    // Throws when another game has the folder. A damaged file is set aside.
    explicit SaveFile(const std::filesystem::path& dataFolder);
    ~SaveFile();

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    void EraseAll();

    // Stores all changes in one transaction. Those that cannot be stored are kept for a later call.
    void Commit(Retry retry = Retry::WhenDue);

    bool WasSetAside() const { return setAside; }
    bool IsFailing() const { return failing; }

private:
    class FolderLock;
    class Database;

    void Load();
    void SetAside();
    void WriteChanges();

    std::filesystem::path file;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<Database> database;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> changed;
    bool setAside = false, failing = false;
    int commitsUntilRetry = 0;
};
