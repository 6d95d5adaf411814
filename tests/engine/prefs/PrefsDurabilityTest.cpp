// A write the disk refuses loses nothing: the session keeps every value, the next set tries the disk
// again, the failure is logged once, and durable() tells callers where they stand. Children that
// change their own limits (file size, user) do only store work and leave with _exit.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "PrefsTestSupport.hpp"
#include "engine/prefs/PrefsStore.hpp"

using engine::PrefsStore;
using prefs_test::TempDir;
namespace fs = std::filesystem;

namespace {

// Runs `body` in a child and returns its exit code (-1 if it did not exit normally).
int inChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string key(int i) { return "k" + std::to_string(i); }
std::string wide(int i) { return key(i) + std::string(400, 'w'); }

// A file-size limit makes the disk "full" for this process alone: writes past it fail with EFBIG
// instead of killing it. The limit before is left in `was`.
bool capFileSize(rlim_t bytes, rlimit& was) {
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &was);
    const rlimit cap{bytes, was.rlim_max};
    return ::setrlimit(RLIMIT_FSIZE, &cap) == 0;
}

}  // namespace

TEST(PrefsDurability, DiskFullKeepsEveryValueAndTheNextSetAfterRoomReturnsSavesThemAll) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite3";
    const int code = inChild([&] {
        // 200 wide keys outgrow a 48 KiB disk even with the log folded in.
        LogCapture log;
        auto store = PrefsStore::openFile(path);
        if (!store->durable()) return 3;
        rlimit limit{};
        if (!capFileSize(48 * 1024, limit)) return 4;
        for (int i = 0; i < 200; ++i) store->setInt(wide(i), i);
        for (int i = 0; i < 200; ++i)
            if (store->getInt(wide(i)) != i) return 5;  // lost for the session
        if (store->durable()) return 6;                // the limit did not bite
        if (log.countLogged("cannot save") != 1) return 7;
        if (log.countLogged(path.string()) < 1) return 8;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        store->setInt("after", 1);
        if (!store->durable()) return 9;
        if (log.countLogged("takes saves again") != 1) return 10;
        return 0;
    });
    ASSERT_EQ(code, 0) << "3 not durable at start, 5 a value lost, 6 never refused, 7 not logged exactly once, "
                          "8 path not named, 9 not saved once room returned, 10 recovery not logged";
    auto store = PrefsStore::openFile(path);
    ASSERT_TRUE(store->durable());
    for (int i = 0; i < 200; ++i) ASSERT_EQ(store->getInt(wide(i)), i) << i;
    EXPECT_EQ(store->getInt("after"), 1);
}

// Each set adds a frame to the write-ahead log, folded into the file only every few MiB: on a small
// disk (here a 256 KiB limit on any one file) the log would fill it after a few dozen saves.
TEST(PrefsDurability, ASmallDiskTakesEverySaveByFoldingTheLogInWhenFull) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite3";
    const int code = inChild([&] {
        LogCapture log;
        auto store = PrefsStore::openFile(path);
        if (!store->durable()) return 3;
        rlimit limit{};
        if (!capFileSize(256 * 1024, limit)) return 4;
        for (int i = 0; i < 400; ++i)
            if (!store->setInt(key(i % 25), i)) return 5;
        if (log.countLogged("cannot save") != 0) return 6;
        return 0;
    });
    ASSERT_EQ(code, 0) << "3 not durable at start, 5 a save refused, 6 a refusal logged";
    auto store = PrefsStore::openFile(path);
    for (int i = 375; i < 400; ++i) EXPECT_EQ(store->getInt(key(i % 25)), i);
}

TEST(PrefsDurability, ReadOnlyFileShowsWhatItHoldsAndKeepsNewValuesForTheSession) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite3";
    {
        auto store = PrefsStore::openFile(path);
        store->setInt("TraceNumber_00", 7);
    }
    const int code = inChild([&] {
        // Root writes through any mode, so as root the child becomes nobody, who may only read.
        if (::geteuid() == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 3;
        } else {
            ::chmod(path.c_str(), 0444);
            ::chmod(dir.path().c_str(), 0555);
        }
        LogCapture log;
        auto store = PrefsStore::openFile(path);
        if (store->getInt("TraceNumber_00") != 7) return 4;
        store->setInt("TraceNumber_00", 8);
        store->setInt("ColoringImageIndex", 2);
        if (store->getInt("TraceNumber_00") != 8 || store->getInt("ColoringImageIndex") != 2) return 5;
        if (store->durable()) return 6;
        if (log.countLogged(path.string()) != 1) return 7;
        return 0;
    });
    ::chmod(dir.path().c_str(), 0755);
    ASSERT_EQ(code, 0) << "4 saved value not shown, 5 session value lost, 6 claims durable, 7 not logged once";
    auto store = PrefsStore::openFile(path);
    EXPECT_EQ(store->getInt("TraceNumber_00"), 7) << "the file must be as it was";
}

TEST(PrefsDurability, AnotherWriterHoldingTheLockCostsAHiccupNotTheValue) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite3";
    LogCapture log;
    auto store = PrefsStore::openFile(path);
    ASSERT_TRUE(store->durable()) << log.all();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto start = std::chrono::steady_clock::now();
    store->setInt("MainButtonType", 3);
    store->setInt("SubButtonType", 5);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 1.5) << "a held lock must not freeze the game for seconds";
    EXPECT_EQ(store->getInt("MainButtonType"), 3);
    EXPECT_EQ(store->getInt("SubButtonType"), 5);
    EXPECT_FALSE(store->durable());
    EXPECT_EQ(log.countLogged("cannot save"), 1) << log.all();

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    store->setInt("Language", 1);
    EXPECT_TRUE(store->durable()) << log.all();
    store.reset();
    auto reopened = PrefsStore::openFile(path);
    EXPECT_EQ(reopened->getInt("MainButtonType"), 3);
    EXPECT_EQ(reopened->getInt("SubButtonType"), 5);
    EXPECT_EQ(reopened->getInt("Language"), 1);
}
