#pragma once
// The saved-preferences store: integers by string key, kept in one SQLite file. Every set is its own
// durable transaction, so a crash or a killed process never loses a value whose set had returned.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
public:
    // Opens (or creates) the store at `path`. A file that is not a valid store is renamed aside
    // (never deleted), the rename is logged, and a fresh store is started in its place. If even that
    // fails (for example a read-only folder) the store falls back to memory and logs why.
    static std::unique_ptr<PrefsStore> openFile(const std::filesystem::path& path);
    // A store that lives only as long as the object (tests, and `--prefs memory`).
    static std::unique_ptr<PrefsStore> openMemory();
    // $XDG_DATA_HOME/hangul/prefs.sqlite3, else ~/.local/share/hangul/prefs.sqlite3.
    static std::filesystem::path defaultPath();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool hasKey(std::string_view key) const;
    int getInt(std::string_view key) const;  // 0 when the key is absent
    void setInt(std::string_view key, int value);

    bool inMemory() const { return path_.empty(); }
    const std::filesystem::path& path() const { return path_; }

private:
    PrefsStore(sqlite3* db, std::filesystem::path path);
    // One read through the reused select; logs a failed read and reports it as absent.
    bool lookup(std::string_view key, int* value) const;
    std::string where() const;  // the path, or "memory", for log lines

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    sqlite3_stmt* selectStmt_ = nullptr;
    sqlite3_stmt* upsertStmt_ = nullptr;
};

}  // namespace engine
