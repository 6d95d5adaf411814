// The saved-preferences store: values and keys round-trip, survive a reopen, and a file that is not
// a store is moved aside intact while the game carries on with a fresh one.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PrefsTestSupport.hpp"
#include "engine/prefs/PrefsStore.hpp"

using engine::PrefsStore;
using prefs_test::countMovedAside;
using prefs_test::readBytes;
using prefs_test::TempDir;
using prefs_test::writeBytes;
namespace fs = std::filesystem;

namespace {

// Keys a game or a careless caller might use: SQL metacharacters, format strings, Hangul, and keys
// that differ only by case or trailing space (the store must not fold them together).
const std::vector<std::pair<std::string, int>> kAwkward = {
    {"stars.level1", 3},
    {"", 7},
    {"it's \"quoted\"", -1},
    {"'; DROP TABLE prefs; --", INT_MIN},
    {"한글.자모.ㄱ", INT_MAX},
    {"%s %d {} ?1 :key", 42},
    {"line\nbreak\ttab", 0},
    {"Key", 1},
    {"key", 2},
    {"key ", 3},
    {"negative", -123456789},
};

// Stores the entries in table order, so "Key", "key" and "key " go in one after another as 1, 2
// and 3. A store that folded them together would let the later value replace the earlier, and
// expectAll would then find 3 where 1 belongs.
void setAll(PrefsStore& store) {
    for (const auto& [key, value] : kAwkward) store.setInt(key, value);
}

// Asks hasKey as well as getInt because getInt also gives 0 for a missing key, and one entry in
// the table really holds 0. The text in `when` tells which stage of a test failed.
void expectAll(const PrefsStore& store, const std::string& when) {
    for (const auto& [key, value] : kAwkward) {
        EXPECT_TRUE(store.hasKey(key)) << when << ": key [" << key << "]";
        EXPECT_EQ(store.getInt(key), value) << when << ": key [" << key << "]";
    }
    // Guards against a hasKey that says yes to everything, so this key must stay out of kAwkward
    // and out of the tests that call this helper.
    EXPECT_FALSE(store.hasKey("never.set")) << when;
}

// Makes a raw SQLite file, for stores written by something other than us.
void makeSqlite(const fs::path& path, const std::vector<std::string>& statements, bool leaveWal = false) {
    // A failed ASSERT here leaves only this helper, not the test that called it; the caller has to
    // look at HasFatalFailure before going on.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    if (leaveWal) {
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
        // SQLite normally folds the log into the main file and deletes it when the last connection
        // closes. This switch, set before the close below, keeps the -wal file with the
        // statements' changes still in it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    for (const auto& sql : statements) {
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);
}

// Gives the first column of the first row, or nothing when the file does not open, the query does
// not compile or no row comes back. A test comparing the result with a number therefore fails in
// all of those cases too.
std::optional<long long> readRaw(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::optional<long long> out;
    // Opened without the create flag, so a missing file gives no result instead of a new empty
    // database.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            out = sqlite3_column_int64(stmt, 0);
        }
        // The statement goes before the connection, since sqlite3_close refuses to close while a
        // statement is still open.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return out;
}

}  // namespace

TEST(PrefsMemory, AbsentReadsZeroAndZeroIsStillAKey) {
    auto store = PrefsStore::openMemory();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->inMemory());
    EXPECT_TRUE(store->path().empty());
    EXPECT_FALSE(store->hasKey("sound"));
    EXPECT_EQ(store->getInt("sound"), 0);

    store->setInt("sound", 0);
    EXPECT_TRUE(store->hasKey("sound")) << "a stored 0 must be told apart from a missing key";
    store->setInt("sound", 5);
    store->setInt("sound", -5);
    EXPECT_EQ(store->getInt("sound"), -5) << "the last set wins";

    // A default string_view has no data pointer at all; it is the empty key, not a NULL.
    store->setInt(std::string_view{}, 9);
    // Written through a view with a null pointer and read through a literal with a real one: both
    // have to reach the same row. The next line asks the other way round.
    EXPECT_EQ(store->getInt(""), 9);
    EXPECT_TRUE(store->hasKey(std::string_view{}));
}

TEST(PrefsMemory, AwkwardKeysAndExtremeValuesRoundTrip) {
    auto store = PrefsStore::openMemory();
    setAll(*store);
    expectAll(*store, "memory");
}

TEST(PrefsFile, ValuesSurviveReopenInNewFolders) {
    TempDir dir;
    // None of the folders a, b and c exists yet, so opening the store has to make the whole chain.
    const fs::path path = dir / "a/b/c/prefs.sqlite3";
    {
        LogCapture log;
        auto store = PrefsStore::openFile(path);
        ASSERT_TRUE(store->durable()) << log.all();
        EXPECT_EQ(store->path(), path);
        setAll(*store);
        // The passing 1 differs from the table's value and the final 3 equals it, so expectAll
        // still holds afterwards and would catch an earlier write that came back.
        store->setInt("stars.level1", 1);
        store->setInt("stars.level1", 3);  // rewritten: only the last value may come back
        expectAll(*store, "before reopen");
        EXPECT_TRUE(log.records().empty()) << log.all();
    }
    // The block above has ended, so the first store is destroyed before the file is looked at and
    // reopened.
    EXPECT_TRUE(fs::is_regular_file(path));
    // Opened twice, so that a reopen which itself altered the file would show up in the second
    // round.
    for (int reopen = 1; reopen <= 2; ++reopen) {
        LogCapture log;
        auto store = PrefsStore::openFile(path);
        ASSERT_TRUE(store->durable()) << log.all();
        expectAll(*store, "after reopen " + std::to_string(reopen));
        EXPECT_TRUE(log.records().empty()) << "a healthy store reopens silently: " << log.all();
    }
    EXPECT_EQ(countMovedAside(path.parent_path()), 0);
}

// An empty file is adopted, but not silently: saved progress that was there is gone.
TEST(PrefsFile, EmptyFileIsAdoptedNotMovedAsideAndSaysSo) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite3";
    writeBytes(path, "");
    {
        LogCapture log;
        auto store = PrefsStore::openFile(path);
        ASSERT_TRUE(store->durable());
        store->setInt("x", 1);
        // Compares the whole log, not a part of it, so an extra line from the opening or from the
        // set fails the test as well.
        EXPECT_EQ(log.all(), "prefs: " + path.string() + " is empty (0 bytes); starting a new store in it\n");
    }
    EXPECT_EQ(countMovedAside(dir.path()), 0);
    EXPECT_EQ(PrefsStore::openFile(path)->getInt("x"), 1);
}

// Each case leaves a file at the store's path that must be moved aside byte for byte.
struct BadFile {
    const char* name;
    // Runs before the store is opened, in a folder of its own, and may leave side files such as a
    // log next to the path.
    std::function<void(const fs::path&)> make;
    const char* sqlInAside;  // a query the moved-aside file must still answer, or null
};

TEST(PrefsFile, BadFilesAreMovedAsideIntactAndAFreshStoreStarts) {
    const std::vector<BadFile> cases = {
        {"garbage",
         [](const fs::path& p) {
             // The bytes follow a formula (0, 138, 25 and so on), so each run gets the same file,
             // and the first byte already differs from the "S" that begins a SQLite header.
             std::string bytes;
             for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>((i * 7919) % 251));
             writeBytes(p, bytes);
             writeBytes(fs::path(p.string() + "-wal"), "stale log beside it");
         },
         nullptr},
        {"text that starts like SQLite",
         [](const fs::path& p) { writeBytes(p, "SQLite format 3" + std::string(200, 'x')); }, nullptr},
        {"another program's database",
         [](const fs::path& p) {
             makeSqlite(p, {"CREATE TABLE scores(name TEXT, points INTEGER)",
                            "INSERT INTO scores VALUES('ann', 99)"});
         },
         "SELECT points FROM scores"},
        {"another program's database, with its log not yet folded in",
         [](const fs::path& p) {
             makeSqlite(
                 p,
                 {"CREATE TABLE scores(name TEXT, points INTEGER)", "INSERT INTO scores VALUES('ann', 99)"},
                 true);
             // Without a log on disk this case would only repeat the one before it.
             ASSERT_TRUE(fs::exists(p.string() + "-wal"));
         },
         "SELECT points FROM scores"},
        {"our table name with other columns",
         [](const fs::path& p) { makeSqlite(p, {"CREATE TABLE prefs(id INTEGER PRIMARY KEY, blob BLOB)"}); },
         nullptr},
        {"our table beside a foreign one",
         [](const fs::path& p) {
             // The prefs table has the right columns here; the second table alone is what marks
             // the file as not ours.
             makeSqlite(p, {"CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)",
                            "CREATE TABLE extra(x)"});
         },
         nullptr},
        {"our store with a damaged page",
         [](const fs::path& p) {
             {
                 // The inner block destroys the store before the file's bytes are read and changed
                 // below.
                 auto store = PrefsStore::openFile(p);
                 for (int i = 0; i < 400; ++i) store->setInt("key.number." + std::to_string(i), i);
             }
             std::string bytes = readBytes(p);
             ASSERT_GT(bytes.size(), 3u * 4096u);
             // Overwrites offsets 4096 to 4159, the start of the second 4096-byte page. The first
             // page, with the file header and the schema, stays whole, so a check of those alone
             // would take this file for a good store.
             for (size_t i = 4096; i < 4096 + 64; ++i) bytes[i] = '\xff';  // the table's root page
             writeBytes(p, bytes);
         },
         nullptr},
    };

    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        TempDir dir;
        const fs::path path = dir / "prefs.sqlite3";
        bad.make(path);
        // An ASSERT that fails inside `make` returns only from the lambda or its helper, so the
        // test has to stop here itself.
        if (::testing::Test::HasFatalFailure()) return;
        // The bytes of the file and its log are taken before openFile, which is expected to move
        // both away.
        const std::string original = readBytes(path);
        const bool hadWal = fs::exists(path.string() + "-wal");
        const std::string originalWal = hadWal ? readBytes(path.string() + "-wal") : "";

        LogCapture log;
        auto store = PrefsStore::openFile(path);
        ASSERT_TRUE(store->durable()) << log.all();
        const fs::path aside = path.string() + ".corrupt-1";
        ASSERT_TRUE(fs::exists(aside)) << log.all();
        EXPECT_EQ(readBytes(aside), original) << "the moved file must be exactly what was there";
        if (hadWal) {
            EXPECT_EQ(readBytes(aside.string() + "-wal"), originalWal) << "its log moves with it";
        }
        EXPECT_TRUE(log.logged(path.string())) << log.all();
        EXPECT_TRUE(log.logged(aside.string())) << log.all();

        // Only the damaged-page case ever held this key; the new store must not carry over
        // anything from the file moved aside.
        EXPECT_FALSE(store->hasKey("key.number.1"));
        store->setInt("fresh", 11);
        store.reset();
        // Comes after the byte comparisons, because readRaw opens the file for writing and closing
        // it can fold the log in, changing what was compared.
        if (bad.sqlInAside) {
            EXPECT_EQ(readRaw(aside, bad.sqlInAside), 99) << "the moved file still opens as itself";
        }

        LogCapture again;
        EXPECT_EQ(PrefsStore::openFile(path)->getInt("fresh"), 11);
        EXPECT_TRUE(again.records().empty())
            << "the fresh store must not be moved aside too: " << again.all();
        EXPECT_EQ(countMovedAside(dir.path()), 1);
    }
}

TEST(PrefsFile, SecondBadFileTakesTheNextFreeName) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite3";
    writeBytes(path, std::string(600, 'a'));
    writeBytes(path.string() + ".corrupt-1", "kept from an earlier day");
    // Number 2 has only a side file, yet it counts as taken: a database moved there would sit
    // beside another one's -shm file. With 1 taken as well, 3 is the first free number.
    writeBytes(path.string() + ".corrupt-2-shm", "side file of an earlier one");
    auto store = PrefsStore::openFile(path);
    ASSERT_TRUE(store->durable());
    EXPECT_EQ(readBytes(path.string() + ".corrupt-1"), "kept from an earlier day");
    EXPECT_EQ(readBytes(path.string() + ".corrupt-3"), std::string(600, 'a'));
}

TEST(PrefsFile, UnusablePathKeepsValuesForTheSessionAndTouchesNothing) {
    TempDir dir;
    writeBytes(dir / "plainfile", "not a folder");
    fs::create_directory(dir / "afolder");
    struct Case {
        const char* name;
        fs::path path;
    };
    const Case cases[] = {
        {"parent is a file", dir / "plainfile" / "prefs.sqlite3"},
        {"path is a folder", dir / "afolder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto store = PrefsStore::openFile(c.path);
        // Even when the path cannot be used the caller gets a working store, never null; durable()
        // is what tells the difference.
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->durable());
        EXPECT_TRUE(log.logged(c.path.string())) << log.all();
        EXPECT_TRUE(log.logged("memory")) << log.all();
        store->setInt("still.works", 4);
        store->setInt("still.works", 5);
        EXPECT_EQ(store->getInt("still.works"), 5);
        EXPECT_FALSE(store->durable());
        // The single record comes from the opening; the two sets after it must add none.
        EXPECT_EQ(log.records().size(), 1u) << "logged once, not at every set:\n" << log.all();
    }
    EXPECT_EQ(readBytes(dir / "plainfile"), "not a folder");
    EXPECT_TRUE(fs::is_directory(dir / "afolder"));
    EXPECT_EQ(countMovedAside(dir.path()), 0);
}

namespace {

// Sets or clears an environment variable for one scope.
class EnvVar {
public:
    // Copies the old value into a string, because the pointer from getenv may not outlast the
    // setenv below. A null `value` removes the variable, while "" sets it to empty, and the path
    // test needs both.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // An empty old_ means the variable was not set before, so it is removed again rather than left
    // as an empty string.
    ~EnvVar() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would put the old value back a second time, possibly in the middle of another scope.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(PrefsPath, DefaultPathFollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // An unset, empty or relative XDG_DATA_HOME falls back to .local/share under HOME, and a
    // trailing slash makes no difference.
    const Case cases[] = {
        {"/data/xdg", "/home/kid", "/data/xdg/hangul/prefs.sqlite3"},
        {"/data/xdg/", "/home/kid", "/data/xdg/hangul/prefs.sqlite3"},
        {nullptr, "/home/kid", "/home/kid/.local/share/hangul/prefs.sqlite3"},
        {"", "/home/kid", "/home/kid/.local/share/hangul/prefs.sqlite3"},
        {"relative/dir", "/home/kid", "/home/kid/.local/share/hangul/prefs.sqlite3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // Both variables are restored at the end of each round, so no case sees the values of the
        // one before.
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(PrefsStore::defaultPath().lexically_normal(), c.expected.lexically_normal());
    }
    // Without HOME the account's home folder still gives an absolute path.
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    EnvVar home("HOME", nullptr);
    const fs::path p = PrefsStore::defaultPath();
    // The folder depends on the account running the test, so only the absolute form and the file
    // name can be checked.
    EXPECT_TRUE(p.is_absolute()) << p;
    EXPECT_EQ(p.filename(), "prefs.sqlite3");
}
