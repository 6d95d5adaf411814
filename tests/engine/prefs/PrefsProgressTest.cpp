// The progress table beside the preferences: a file of the layout before it is brought up to date
// with everything in it kept, progress reads back from the file and from the session, and a file of
// a newer layout or with a progress table of another shape is handled as the preferences are.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "PrefsTestSupport.hpp"
#include "support/TestRuntime.hpp"
#include "engine/prefs/PrefsStore.hpp"

using engine::PrefsStore;
using prefs_test::countMovedAside;
using prefs_test::TempDir;
namespace fs = std::filesystem;

namespace {

// One number from a query on the raw file.
long long scalar(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    long long v = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            v = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return v;
}

void exec(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close_v2(db);
}

}  // namespace

TEST(PrefsProgress, TodaysFileIsBroughtUpToDateWithEveryValueKept) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite3";
    // Written by the game before progress was kept (hangul-sim with four prefs-set lines).
    fs::copy_file(HANGUL_TEST_DIR "/engine/prefs/fixtures/prefs-before-progress.sqlite3", path);
    ASSERT_EQ(scalar(path, "PRAGMA user_version"), 0);
    {
        LogCapture log;
        auto store = PrefsStore::openFile(path);
        ASSERT_TRUE(store->durable()) << log.all();
        EXPECT_TRUE(log.logged("brought from layout 0 to layout 1")) << log.all();
        EXPECT_EQ(store->getInt("MainButtonType"), 2);
        EXPECT_EQ(store->getInt("TraceNumber_00"), 5);
        EXPECT_EQ(store->getInt("Language"), 1);
        EXPECT_EQ(store->getInt("Game03_BestScore_1"), 120);
        EXPECT_TRUE(store->progress("traced").empty());
        EXPECT_TRUE(store->setProgress({{"traced", "ㄱ", 3}, {"first_traced", "ㄱ", 1798000000LL}}));
        EXPECT_TRUE(store->setProgress("played", "2027-01-03", 600));
    }
    EXPECT_EQ(scalar(path, "PRAGMA user_version"), PrefsStore::kSchemaVersion);
    EXPECT_EQ(countMovedAside(dir.path()), 0);
    LogCapture log;
    auto store = PrefsStore::openFile(path);
    EXPECT_FALSE(log.logged("brought from")) << "migrated once only: " << log.all();
    EXPECT_EQ(store->getInt("TraceNumber_00"), 5);
    EXPECT_EQ(store->getProgress("traced", "ㄱ"), 3);
    EXPECT_EQ(store->getProgress("first_traced", "ㄱ"), 1798000000LL) << "wider than 32 bits";
    EXPECT_EQ(store->getProgress("traced", "ㄴ"), 0);
    const auto played = store->progress("played");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played.at("2027-01-03"), 600);
}

TEST(PrefsProgress, SessionValuesShowBesideTheFilesAndKindsStayApart) {
    auto store = PrefsStore::openMemory();
    store->setProgress({{"traced", "ㄱ", 1}, {"traced", "ㄴ", 2}, {"missed", "Game_01/ㄱ", 7}});
    store->setInt("traced", 9);  // a preference of the same name is another thing
    store->setProgress("traced", "ㄱ", 4);
    const auto traced = store->progress("traced");
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced.at("ㄱ"), 4);
    EXPECT_EQ(traced.at("ㄴ"), 2);
    EXPECT_EQ(store->progress("missed").size(), 1u);
    EXPECT_EQ(store->getInt("traced"), 9);
    EXPECT_TRUE(store->durable());
}

TEST(PrefsProgress, OtherLayoutsAreKeptOrMovedAsideAsTheyDeserve) {
    struct Case {
        const char* name;
        const char* sql;
        bool movedAside;
    };
    const Case cases[] = {
        // A later version of the game may add to the file: this one uses what it knows.
        {"newer layout", "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                         "INSERT INTO prefs VALUES('kept', 7); PRAGMA user_version = 9", false},
        {"progress of another shape", "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                                      "CREATE TABLE progress(name TEXT, value INTEGER)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path path = dir / "prefs.sqlite3";
        exec(path, c.sql);
        LogCapture log;
        auto store = PrefsStore::openFile(path);
        EXPECT_TRUE(store->durable()) << log.all();
        EXPECT_EQ(countMovedAside(dir.path()), c.movedAside ? 1 : 0) << log.all();
        EXPECT_EQ(store->getInt("kept"), c.movedAside ? 0 : 7);
        EXPECT_TRUE(store->setProgress("traced", "ㅏ", 1));
        EXPECT_EQ(store->getProgress("traced", "ㅏ"), 1);
    }
}
