#include "engine/prefs/PrefsStore.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
constexpr const char* kCreateProgress =
    "CREATE TABLE IF NOT EXISTS progress(kind TEXT NOT NULL, subject TEXT NOT NULL, value INTEGER NOT NULL, "
    "PRIMARY KEY(kind, subject))";
constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kProgressSelect = "SELECT value FROM progress WHERE kind = ?1 AND subject = ?2";
constexpr const char* kProgressKind = "SELECT subject, value FROM progress WHERE kind = ?1";
constexpr const char* kProgressUpsert =
    "INSERT INTO progress(kind, subject, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(kind, subject) DO UPDATE SET value = excluded.value";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// Long enough to ride out a second copy of the game committing a set (a few milliseconds); short
// enough that a lock held for good costs one hiccup, not a frozen screen: the value waits in memory
// for the next set.
constexpr int kBusyTimeoutMs = 250;

// Side files SQLite may keep beside the database. They belong to that database alone: a WAL left
// beside a different (fresh) file would be replayed into it.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

fs::path withSuffix(const fs::path& p, const char* suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

// What opening a file found.
enum class Verdict {
    Usable,       // ours (or empty): go ahead
    NotAStore,    // readable, but not a prefs store or damaged: move it aside
    Unreachable,  // could not be read or written at all: leave it alone and keep prefs in memory
};

struct Opened {
    sqlite3* db = nullptr;
    Verdict verdict = Verdict::Unreachable;
    std::string why;
};

// Damage and foreign formats are the file's fault and moving it aside fixes them; anything else
// (locks, permissions, I/O) says nothing about the contents, so the file must not be touched.
Verdict classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // our SQL is fixed, so this is e.g. "unsupported file format"
            return Verdict::NotAStore;
        default:
            return Verdict::Unreachable;
    }
}

std::string describe(sqlite3* db, int rc) {
    const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return fmt::format("{} (code {})", msg ? msg : "unknown error", db ? sqlite3_extended_errcode(db) : rc);
}

// Runs one statement and returns its rows as text, or the failing result code.
struct Rows {
    int rc = SQLITE_OK;
    std::vector<std::vector<std::string>> rows;
};

Rows query(sqlite3* db, const char* sql) {
    Rows out;
    sqlite3_stmt* stmt = nullptr;
    out.rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (out.rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return out;
    }
    while ((out.rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto& row = out.rows.emplace_back();
        for (int i = 0, n = sqlite3_column_count(stmt); i < n; ++i) {
            const unsigned char* text = sqlite3_column_text(stmt, i);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    sqlite3_finalize(stmt);
    if (out.rc == SQLITE_DONE) out.rc = SQLITE_OK;
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Only reads: a file that turns out not to be ours is moved aside exactly as it was found.
Opened inspect(sqlite3* db) {
    Rows schema = query(db, "SELECT type, name FROM sqlite_master");
    if (schema.rc != SQLITE_OK) return {db, classify(schema.rc), describe(db, schema.rc)};

    bool hasPrefs = false, hasProgress = false;
    std::vector<std::string> foreign;
    for (const auto& row : schema.rows) {
        const std::string& name = row.at(1);
        if (name.rfind("sqlite_", 0) == 0) continue;  // SQLite's own bookkeeping (autoindex, stats)
        if (row.at(0) == "table" && name == "prefs") {
            hasPrefs = true;
        } else if (row.at(0) == "table" && name == "progress") {
            hasProgress = true;
        } else {
            foreign.push_back(row.at(0) + " " + name);
        }
    }
    if (!foreign.empty()) {
        std::string list;
        for (const auto& f : foreign) list += (list.empty() ? "" : ", ") + f;
        return {db, Verdict::NotAStore, "it holds " + list};
    }

    if (hasPrefs) {
        Rows columns = query(db, "PRAGMA table_info(prefs)");
        if (columns.rc != SQLITE_OK) return {db, classify(columns.rc), describe(db, columns.rc)};
        // Rows are: cid, name, type, notnull, dflt_value, pk.
        const bool shaped = columns.rows.size() == 2 && columns.rows[0].at(1) == "key" &&
                            equalsNoCase(columns.rows[0].at(2), "TEXT") && columns.rows[0].at(5) == "1" &&
                            columns.rows[1].at(1) == "value" &&
                            equalsNoCase(columns.rows[1].at(2), "INTEGER");
        if (!shaped) return {db, Verdict::NotAStore, "its prefs table has different columns"};
    }
    if (hasProgress) {
        Rows columns = query(db, "PRAGMA table_info(progress)");
        if (columns.rc != SQLITE_OK) return {db, classify(columns.rc), describe(db, columns.rc)};
        const char* expected[][2] = {{"kind", "TEXT"}, {"subject", "TEXT"}, {"value", "INTEGER"}};
        bool shaped = columns.rows.size() == 3;
        for (size_t i = 0; shaped && i < 3; ++i)
            shaped = columns.rows[i].at(1) == expected[i][0] && equalsNoCase(columns.rows[i].at(2), expected[i][1]);
        if (!shaped) return {db, Verdict::NotAStore, "its progress table has different columns"};
    }

    Rows check = query(db, "PRAGMA quick_check");
    if (check.rc != SQLITE_OK) return {db, classify(check.rc), describe(db, check.rc)};
    if (check.rows.size() != 1 || check.rows[0].at(0) != "ok") {
        return {db, Verdict::NotAStore,
                "integrity check failed: " +
                    (check.rows.empty() ? std::string("no answer") : check.rows[0].at(0))};
    }
    return {db, Verdict::Usable, {}};
}

// Brings a file up to kSchemaVersion in one transaction, so a kill half-way leaves the old layout
// whole. A file of a newer build keeps its version: the tables this build knows are all it touches.
int migrate(sqlite3* db, const std::string& where) {
    Rows version = query(db, "PRAGMA user_version");
    if (version.rc != SQLITE_OK) return version.rc;
    const int found = version.rows.empty() ? 0 : std::atoi(version.rows[0].at(0).c_str());
    const bool fresh = query(db, "SELECT 1 FROM sqlite_master WHERE name = 'prefs'").rows.empty();
    if (found >= PrefsStore::kSchemaVersion) {
        if (found > PrefsStore::kSchemaVersion)
            logf("prefs: {} was written by a newer version of the game (layout {}); using what this one knows",
                 where, found);
        const std::string sql = fmt::format("{}; {}", kCreateTable, kCreateProgress);
        return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    const std::string sql = fmt::format("BEGIN IMMEDIATE; {}; {}; PRAGMA user_version = {}; COMMIT", kCreateTable,
                                        kCreateProgress, PrefsStore::kSchemaVersion);
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return rc;
    }
    if (!fresh) logf("prefs: {} brought from layout {} to layout {}", where, found, PrefsStore::kSchemaVersion);
    return SQLITE_OK;
}

Opened openAndInspect(const fs::path& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string why = describe(db, rc);
        sqlite3_close_v2(db);
        return {nullptr, Verdict::Unreachable, why};
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Closing would otherwise fold a leftover WAL into the main file, changing a file we may yet
    // decide to keep aside untouched.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Opened opened = inspect(db);
    if (opened.verdict != Verdict::Usable) return opened;

    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // WAL + FULL: each commit is synced to the log before the set returns, and a torn last frame
    // is simply ignored on the next open.
    Rows mode = query(db, "PRAGMA journal_mode=WAL");
    if (mode.rc != SQLITE_OK) return {db, Verdict::Unreachable, describe(db, mode.rc)};
    if (mode.rows.empty() || !equalsNoCase(mode.rows[0].at(0), "wal")) {
        // Still durable with FULL in rollback mode, just slower; worth knowing about.
        logf("prefs: {} stays in journal mode '{}' (WAL not available here)", path.string(),
             mode.rows.empty() ? std::string("?") : mode.rows[0].at(0));
    }
    rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return {db, Verdict::Unreachable, describe(db, rc)};
    rc = migrate(db, path.string());
    if (rc != SQLITE_OK) return {db, Verdict::Unreachable, describe(db, rc)};
    return opened;
}

void closeQuietly(Opened& opened) {
    sqlite3_close_v2(opened.db);
    opened.db = nullptr;
}

bool anyExists(const fs::path& base) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(base, ec))) return true;
    for (const char* suffix : kSideSuffixes) {
        if (fs::exists(fs::symlink_status(withSuffix(base, suffix), ec))) return true;
    }
    return false;
}

// Moves the file and its side files to the first free "<name>.corrupt-N". Returns the new name,
// or nothing (with `why`) when the file could not be fully moved out of the way.
std::optional<fs::path> moveAside(const fs::path& path, std::string& why) {
    fs::path aside;
    for (int n = 1; n <= 10000; ++n) {
        fs::path candidate = withSuffix(path, (".corrupt-" + std::to_string(n)).c_str());
        if (!anyExists(candidate)) {
            aside = candidate;
            break;
        }
    }
    if (aside.empty()) {
        why = "no free name to move it to";
        return std::nullopt;
    }
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        why = fmt::format("could not rename it to {}: {}", aside.string(), ec.message());
        return std::nullopt;
    }
    for (const char* suffix : kSideSuffixes) {
        fs::path side = withSuffix(path, suffix);
        if (!fs::exists(fs::symlink_status(side, ec))) continue;
        fs::rename(side, withSuffix(aside, suffix), ec);
        if (ec) {
            why = fmt::format("moved it to {} but could not move {}: {}", aside.string(), side.string(),
                              ec.message());
            return std::nullopt;
        }
    }
    return aside;
}

// A new file or folder is only durable once the folder holding its name is synced too.
void syncFolders(const fs::path& deepest, const fs::path& stopAt) {
    for (fs::path dir = deepest; !dir.empty(); dir = dir.parent_path()) {
        int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
        if (dir == stopAt || dir == dir.parent_path()) break;
    }
}

std::string envOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Opens the file, moving a bad one aside first; nullptr with the reason when it cannot be used.
sqlite3* openPath(const fs::path& path, std::string& why) {
    try {
        std::error_code ec;
        const fs::path folder = path.parent_path();
        // The deepest folder that already exists: everything below it is new and must be synced.
        fs::path existing = folder;
        while (!existing.empty() && !fs::exists(existing, ec) && existing != existing.parent_path()) {
            existing = existing.parent_path();
        }
        if (!folder.empty()) {
            fs::create_directories(folder, ec);
            if (ec) {
                why = "cannot create folder " + folder.string() + ": " + ec.message();
                return nullptr;
            }
        }
        bool created = !fs::exists(path, ec);

        Opened opened = openAndInspect(path);
        if (opened.verdict == Verdict::NotAStore) {
            closeQuietly(opened);
            std::string asideWhy;
            std::optional<fs::path> aside = moveAside(path, asideWhy);
            if (!aside) {
                why = fmt::format("not a valid preferences store ({}), and {}", opened.why, asideWhy);
                return nullptr;
            }
            logf("prefs: {} is not a valid preferences store ({}); moved it to {} and started a fresh store",
                 path.string(), opened.why, aside->string());
            opened = openAndInspect(path);
            created = true;
        }
        if (opened.verdict != Verdict::Usable) {
            why = opened.why;
            closeQuietly(opened);
            return nullptr;
        }
        if (created) syncFolders(folder.empty() ? fs::path(".") : folder, existing);
        return opened.db;
    } catch (const std::exception& e) {
        // Only allocation can throw above; the game must still start.
        why = e.what();
        return nullptr;
    }
}

}  // namespace

PrefsStore::PrefsStore(sqlite3* db, fs::path path) : db_(db), path_(std::move(path)) { prepare(); }

void PrefsStore::prepare() {
    if (!db_) return;
    for (auto [sql, stmt] : {std::pair{kSelect, &selectStmt_}, std::pair{kUpsert, &upsertStmt_},
                             std::pair{kProgressSelect, &progressSelectStmt_}, std::pair{kProgressKind, &progressKindStmt_},
                             std::pair{kProgressUpsert, &progressUpsertStmt_}}) {
        int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) logf("prefs: cannot prepare '{}' on {}: {}", sql, where(), describe(db_, rc));
    }
}

void PrefsStore::closeDb() {
    for (sqlite3_stmt** stmt :
         {&selectStmt_, &upsertStmt_, &progressSelectStmt_, &progressKindStmt_, &progressUpsertStmt_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

PrefsStore::~PrefsStore() { closeDb(); }

std::string PrefsStore::where() const {
    return path_.empty() ? std::string("memory") : path_.string();
}

std::unique_ptr<PrefsStore> PrefsStore::openMemory() {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = migrate(db, "memory");
    if (rc != SQLITE_OK) {
        // The game keeps running on the session's values alone.
        logf("prefs: cannot start an in-memory store: {}", describe(db, rc));
        sqlite3_close_v2(db);
        db = nullptr;
    }
    return std::unique_ptr<PrefsStore>(new PrefsStore(db, {}));
}

std::unique_ptr<PrefsStore> PrefsStore::openFile(const fs::path& path) {
    std::error_code ec, walEc;
    // SQLite takes an empty file for an empty store; but a file that was there and is empty (a disk
    // that lost it, a copy cut short) means saved progress is gone, and a grown-up should hear of it.
    const auto size = fs::is_regular_file(path, ec) ? fs::file_size(path, ec) : 1;
    const auto walSize = fs::exists(withSuffix(path, "-wal"), walEc) ? fs::file_size(withSuffix(path, "-wal"), walEc) : 0;
    if (!ec && size == 0 && (walEc || walSize == 0))
        logf("prefs: {} is empty (0 bytes); starting a new store in it", path.string());
    std::string why;
    sqlite3* db = openPath(path, why);
    auto store = std::unique_ptr<PrefsStore>(new PrefsStore(db, path));
    if (!db) {
        logf("prefs: cannot use {} ({}); keeping preferences in memory for this session and trying the file "
             "again at every save",
             path.string(), why);
        store->failing_ = true;
        // A file we may not write may still be read: the child's progress stays on screen.
        if (fs::is_regular_file(path)) store->readAll(path);
    }
    return store;
}

void PrefsStore::readAll(const fs::path& path) {
    // Read-only first, which sees a WAL left by a writer; a WAL file that needs a shared-memory file
    // in a folder we may not write cannot be opened that way, and then the file is read as it stands.
    std::string uri = "file:";
    for (char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri.push_back(c);
        }
    }
    for (const std::string& name : {path.string(), uri + "?immutable=1"}) {
        sqlite3* db = nullptr;
        Rows rows;
        rows.rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rows.rc == SQLITE_OK) rows = query(db, "SELECT key, value FROM prefs");
        // A file of the old layout has no progress to show.
        Rows progress = rows.rc == SQLITE_OK ? query(db, "SELECT kind, subject, value FROM progress") : Rows{};
        sqlite3_close_v2(db);
        if (rows.rc != SQLITE_OK) continue;
        for (const auto& row : progress.rows)
            progressSession_[{row.at(0), row.at(1)}] = std::strtoll(row.at(2).c_str(), nullptr, 10);
        for (const auto& row : rows.rows) {
            const long long v = std::strtoll(row.at(1).c_str(), nullptr, 10);
            session_[row.at(0)] = static_cast<int>(
                std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }
        return;
    }
}

bool PrefsStore::reopen(std::string& why) {
    if (path_.empty()) {
        why = "no store is open";
        return false;
    }
    db_ = openPath(path_, why);
    prepare();
    return db_ != nullptr;
}

bool PrefsStore::flush(std::string& why) {
    if (!db_ && !reopen(why)) return false;
    if (!upsertStmt_ || !progressUpsertStmt_) {
        why = "the store's statements could not be prepared";
        return false;
    }
    const int rc = write(why);
    if (rc == SQLITE_OK) return true;
    // Out of room: the disk says so (SQLITE_FULL), or a quota or the largest file this process may
    // write cuts a write short, which comes back as a plain write error with its errno lost.
    if ((rc & 0xff) != SQLITE_FULL && rc != SQLITE_IOERR_WRITE) return false;
    // Every set adds a frame to the write-ahead log, which is folded into the file only every few
    // MiB: on a small disk the log fills it first. Folding it in now and emptying it makes room.
    const int ckpt = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (ckpt != SQLITE_OK) {
        why += "; making room failed: " + describe(db_, ckpt);
        return false;
    }
    return write(why) == SQLITE_OK;
}

int PrefsStore::write(std::string& why) {
    // One value is one autocommit statement; several (a retry) go in together or not at all.
    const bool batch = unsaved_.size() + unsavedProgress_.size() > 1;
    if (batch) {
        int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            why = describe(db_, rc);
            return rc;
        }
    }
    for (const std::string& key : unsaved_) {
        sqlite3_bind_text(upsertStmt_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsertStmt_, 2, session_.find(key)->second);
        // Synced before step returns (WAL, synchronous FULL).
        const int rc = sqlite3_step(upsertStmt_);
        sqlite3_reset(upsertStmt_);
        sqlite3_clear_bindings(upsertStmt_);
        if (rc != SQLITE_DONE) {
            why = describe(db_, rc);
            if (batch) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return rc;
        }
    }
    for (const ProgressKey& key : unsavedProgress_) {
        sqlite3_bind_text(progressUpsertStmt_, 1, key.first.data(), static_cast<int>(key.first.size()), SQLITE_STATIC);
        sqlite3_bind_text(progressUpsertStmt_, 2, key.second.data(), static_cast<int>(key.second.size()), SQLITE_STATIC);
        sqlite3_bind_int64(progressUpsertStmt_, 3, progressSession_.find(key)->second);
        const int rc = sqlite3_step(progressUpsertStmt_);
        sqlite3_reset(progressUpsertStmt_);
        sqlite3_clear_bindings(progressUpsertStmt_);
        if (rc != SQLITE_DONE) {
            why = describe(db_, rc);
            if (batch) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return rc;
        }
    }
    if (batch) {
        int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            why = describe(db_, rc);
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return rc;
        }
    }
    unsaved_.clear();
    unsavedProgress_.clear();
    return SQLITE_OK;
}

fs::path PrefsStore::defaultPath() {
    const fs::path tail = fs::path("hangul") / "prefs.sqlite3";
    // Relative values are invalid for XDG variables and must be ignored.
    fs::path xdg = envOrEmpty("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.is_absolute()) return xdg / tail;
    fs::path home = envOrEmpty("HOME");
    if (home.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    return home / ".local" / "share" / tail;
}

bool PrefsStore::lookup(std::string_view key, int* value) const {
    if (!selectStmt_) return false;
    // A default string_view has a null data pointer, which SQLite would bind as NULL, not "".
    sqlite3_bind_text(selectStmt_, 1, key.data() ? key.data() : "", static_cast<int>(key.size()),
                      SQLITE_STATIC);
    int rc = sqlite3_step(selectStmt_);
    bool found = false;
    if (rc == SQLITE_ROW) {
        found = true;
        if (value) {
            sqlite3_int64 v = sqlite3_column_int64(selectStmt_, 0);
            // Only another program could have stored a wider number; clamp rather than wrap.
            v = std::clamp<sqlite3_int64>(v, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max());
            *value = static_cast<int>(v);
        }
    } else if (rc != SQLITE_DONE) {
        logf("prefs: cannot read '{}' from {}: {}", key, where(), describe(db_, rc));
    }
    sqlite3_reset(selectStmt_);
    sqlite3_clear_bindings(selectStmt_);
    return found;
}

bool PrefsStore::hasKey(std::string_view key) const {
    return session_.contains(key) || lookup(key, nullptr);
}

int PrefsStore::getInt(std::string_view key) const {
    if (auto it = session_.find(key); it != session_.end()) return it->second;
    int value = 0;
    lookup(key, &value);
    return value;
}

bool PrefsStore::setInt(std::string_view key, int value) {
    auto it = session_.find(key);
    if (it == session_.end()) {
        it = session_.emplace(std::string(key), value).first;
    } else {
        it->second = value;
    }
    unsaved_.insert(it->first);
    return settle(fmt::format("'{}' = {}", key, value));
}

bool PrefsStore::settle(std::string_view what) {
    std::string why;
    if (flush(why)) {
        if (failing_) logf("prefs: {} takes saves again; every value of this session is on disk", where());
        failing_ = false;
        failure_.clear();
        return true;
    }
    failure_ = why;
    if (!failing_)
        logf("prefs: cannot save {} to {}: {}; keeping this and later values in memory for this session "
             "and saving them again at the next set",
             what, where(), why);
    failing_ = true;
    return false;
}

bool PrefsStore::setProgress(const std::vector<ProgressCell>& cells) {
    if (cells.empty()) return durable();
    for (const ProgressCell& cell : cells) {
        ProgressKey key{cell.kind, cell.subject};
        progressSession_[key] = cell.value;
        unsavedProgress_.insert(std::move(key));
    }
    return settle(fmt::format("progress {} '{}' = {}", cells[0].kind, cells[0].subject, cells[0].value));
}

long long PrefsStore::getProgress(std::string_view kind, std::string_view subject) const {
    if (auto it = progressSession_.find({std::string(kind), std::string(subject)}); it != progressSession_.end())
        return it->second;
    if (!progressSelectStmt_) return 0;
    sqlite3_bind_text(progressSelectStmt_, 1, kind.data() ? kind.data() : "", static_cast<int>(kind.size()),
                      SQLITE_STATIC);
    sqlite3_bind_text(progressSelectStmt_, 2, subject.data() ? subject.data() : "", static_cast<int>(subject.size()),
                      SQLITE_STATIC);
    long long value = 0;
    const int rc = sqlite3_step(progressSelectStmt_);
    if (rc == SQLITE_ROW) {
        value = sqlite3_column_int64(progressSelectStmt_, 0);
    } else if (rc != SQLITE_DONE) {
        logf("prefs: cannot read progress {} '{}' from {}: {}", kind, subject, where(), describe(db_, rc));
    }
    sqlite3_reset(progressSelectStmt_);
    sqlite3_clear_bindings(progressSelectStmt_);
    return value;
}

std::map<std::string, long long, std::less<>> PrefsStore::progress(std::string_view kind) const {
    std::map<std::string, long long, std::less<>> out;
    if (progressKindStmt_) {
        sqlite3_bind_text(progressKindStmt_, 1, kind.data() ? kind.data() : "", static_cast<int>(kind.size()),
                          SQLITE_STATIC);
        int rc;
        while ((rc = sqlite3_step(progressKindStmt_)) == SQLITE_ROW) {
            const unsigned char* subject = sqlite3_column_text(progressKindStmt_, 0);
            out[subject ? reinterpret_cast<const char*>(subject) : ""] = sqlite3_column_int64(progressKindStmt_, 1);
        }
        if (rc != SQLITE_DONE) logf("prefs: cannot read progress {} from {}: {}", kind, where(), describe(db_, rc));
        sqlite3_reset(progressKindStmt_);
        sqlite3_clear_bindings(progressKindStmt_);
    }
    // The session's values are the newest, and the only ones when the file could not be used.
    for (auto it = progressSession_.lower_bound({std::string(kind), std::string()});
         it != progressSession_.end() && it->first.first == kind; ++it)
        out[it->first.second] = it->second;
    return out;
}

}  // namespace engine
