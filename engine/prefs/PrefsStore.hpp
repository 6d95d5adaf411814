#pragma once
// The saved-preferences store: integers by string key, kept in one SQLite file, and beside them the
// child's progress: numbers by kind and subject ("traced", "ㄱ") in a table of their own. Every set is
// its own durable transaction, so a crash or a killed process never loses a value whose set had
// returned. The file carries a schema version; a file of an older version is brought up to date
// when it is opened.
//
// The disk may refuse a write (full, a read-only file, another copy of the game holding the lock, a
// folder that cannot be written). A child's progress must not vanish for that: every value set in
// this session is kept in memory and read from there, the refused ones are written again with the
// next set, the failure is logged once with its reason (and the recovery once), and durable() says
// whether everything set so far is on disk.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
public:
    // Opens (or creates) the store at `path`. A file that is not a valid store is renamed aside
    // (never deleted), the rename is logged, and a fresh store is started in its place. If even that
    // fails (for example a read-only folder) the store logs why, keeps values in memory, shows what a
    // readable file already holds, and tries the file again at every set.
    static std::unique_ptr<PrefsStore> openFile(const std::filesystem::path& path);
    // A store that lives only as long as the object (tests, and `--prefs memory`).
    static std::unique_ptr<PrefsStore> openMemory();
    // $XDG_DATA_HOME/hangul/prefs.sqlite3, else ~/.local/share/hangul/prefs.sqlite3.
    static std::filesystem::path defaultPath();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // The file layout this build writes: 0 was the preferences table alone, 1 added the progress table.
    static constexpr int kSchemaVersion = 1;

    bool hasKey(std::string_view key) const;
    int getInt(std::string_view key) const;  // 0 when the key is absent
    // True when the value (and every one before it) is on disk; else it is kept for the session and
    // failure() says why.
    bool setInt(std::string_view key, int value);
    const std::string& failure() const { return failure_; }

    // Progress: one number per kind and subject, 0 when absent.
    struct ProgressCell {
        std::string kind;
        std::string subject;
        long long value = 0;
    };
    long long getProgress(std::string_view kind, std::string_view subject) const;
    // Every subject of a kind with its number, from the file and this session.
    std::map<std::string, long long, std::less<>> progress(std::string_view kind) const;
    // The cells go to disk together (one transaction) or stay in memory together, as setInt does.
    bool setProgress(const std::vector<ProgressCell>& cells);
    bool setProgress(std::string_view kind, std::string_view subject, long long value) {
        return setProgress({{std::string(kind), std::string(subject), value}});
    }

    bool inMemory() const { return path_.empty(); }
    const std::filesystem::path& path() const { return path_; }
    // Everything set so far is on disk (a memory store always is: it promised nothing more).
    bool durable() const { return unsaved_.empty() && unsavedProgress_.empty() && (db_ || inMemory()); }

private:
    PrefsStore(sqlite3* db, std::filesystem::path path);
    void prepare();
    void closeDb();
    // Opens the file again after it could not be used; false with the reason.
    bool reopen(std::string& why);
    // Keeps the outcome of a flush: logs the first failure and the recovery.
    bool settle(std::string_view what);
    // Writes every unsaved value in one transaction, making room once when the disk is full; false
    // with the reason.
    bool flush(std::string& why);
    // One try of that: SQLite's result code, with the reason when it is not SQLITE_OK.
    int write(std::string& why);
    // A snapshot of a file we cannot write, so its values still show.
    void readAll(const std::filesystem::path& path);
    // One read through the reused select; logs a failed read and reports it as absent.
    bool lookup(std::string_view key, int* value) const;
    std::string where() const;  // the path, or "memory", for log lines

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    sqlite3_stmt* selectStmt_ = nullptr;
    sqlite3_stmt* upsertStmt_ = nullptr;
    sqlite3_stmt* progressSelectStmt_ = nullptr;
    sqlite3_stmt* progressKindStmt_ = nullptr;
    sqlite3_stmt* progressUpsertStmt_ = nullptr;
    using ProgressKey = std::pair<std::string, std::string>;  // kind, subject
    std::map<std::string, int, std::less<>> session_;  // every value set (or snapshotted) this session
    std::set<std::string, std::less<>> unsaved_;        // keys of session_ not yet on disk
    std::map<ProgressKey, long long> progressSession_;
    std::set<ProgressKey> unsavedProgress_;
    bool failing_ = false;                              // the failure has been logged
    std::string failure_;                               // why the last set did not reach the disk
};

}  // namespace engine
