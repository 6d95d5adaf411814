// A set that returned is kept: not lost when the process is killed mid-write, and a write the disk
// refuses is reported and leaves the values before it intact. Each child process does only store
// work and leaves with _exit, so nothing of the test framework runs twice.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "PrefsTestSupport.hpp"
#include "engine/prefs/PrefsStore.hpp"

using engine::PrefsStore;
using prefs_test::countMovedAside;
using prefs_test::TempDir;
namespace fs = std::filesystem;

namespace {

// What a child writes instead of an index when something went wrong on its side.
constexpr int kChildStoreInMemory = -1;
constexpr int kChildStoreLogged = -2;

std::string indexKey(int i) {
    return "k" + std::to_string(i);
}

bool writeInt(int fd, int v) {
    return ::write(fd, &v, sizeof v) == static_cast<ssize_t>(sizeof v);
}

// One int from the pipe; nothing on end of file or after `timeoutMs` of silence.
std::optional<int> readInt(int fd, int timeoutMs) {
    int v = 0;
    size_t got = 0;
    while (got < sizeof v) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return std::nullopt;
        ssize_t n = ::read(fd, reinterpret_cast<char*>(&v) + got, sizeof v - got);
        if (n <= 0) return std::nullopt;
        got += static_cast<size_t>(n);
    }
    return v;
}

// The child: sets k<i> = i, rewrites "last" = i and two progress cells = i, acknowledging each i only
// once all returned.
// Also the long kill loop: HANGUL_KILLS=1000 runs that many rounds (HANGUL_KILL_SEED picks them).
[[noreturn]] void setForever(const fs::path& path, int first, int ackFd) {
    LogCapture log;
    auto store = PrefsStore::openFile(path);
    if (!store->durable()) {
        writeInt(ackFd, kChildStoreInMemory);
        ::_exit(3);
    }
    for (int i = first; i < first + 1'000'000; ++i) {
        store->setInt(indexKey(i), i);
        store->setInt("last", i);
        // Progress (its own table, two cells in one transaction) takes the same path.
        store->setProgress({{"traced", "ㄱ", i}, {"last_traced", "ㄱ", i}});
        // Acknowledged means on disk, not only kept for the session.
        if (!store->durable() || !log.records().empty()) {
            writeInt(ackFd, kChildStoreLogged);
            ::_exit(4);
        }
        if (!writeInt(ackFd, i)) ::_exit(5);
    }
    ::_exit(0);
}

}  // namespace

TEST(PrefsCrash, EveryAcknowledgedSetSurvivesSigkill) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite3";
    const char* seed = std::getenv("HANGUL_KILL_SEED");
    std::mt19937 rng(seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 20240611u);  // a failing round can be replayed
    std::map<int, int> expected;  // index -> value of k<index>, across all rounds
    std::optional<int> lastSeen;  // the value "last" must hold
    std::optional<int> lastAcked;  // the highest index the child acknowledged
    int next = 0;
    const char* kills = std::getenv("HANGUL_KILLS");
    const int kRounds = kills ? std::max(1, std::atoi(kills)) : 40;
    long checked = 0;  // acknowledged values found intact, summed over the rounds

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            setForever(path, next, fds[1]);
        }
        ::close(fds[1]);

        // Sometimes kill while the child is still opening (and recovering the last round's log),
        // otherwise after a random number of acknowledged sets, plus a random sliver of time so the
        // kill lands anywhere inside the next set.
        const int waitFor = std::uniform_int_distribution<int>(-4, 40)(rng);
        std::vector<int> acks;
        for (int n = 0; n < waitFor; ++n) {
            auto ack = readInt(fds[0], 10'000);
            if (!ack) break;
            acks.push_back(*ack);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        while (auto ack = readInt(fds[0], 10'000)) acks.push_back(*ack);  // written before it died
        ::close(fds[0]);

        for (size_t n = 0; n < acks.size(); ++n) {
            ASSERT_EQ(acks[n], next + static_cast<int>(n)) << "child reported a failure or skipped an index";
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "child ended on its own, status " << status << " after " << acks.size() << " sets";
        for (int i : acks) expected[i] = i;
        if (!acks.empty()) lastSeen = lastAcked = acks.back();
        const int inFlight = next + static_cast<int>(acks.size());

        LogCapture log;
        auto store = PrefsStore::openFile(path);
        ASSERT_TRUE(store->durable()) << log.all();
        ASSERT_EQ(countMovedAside(dir.path()), 0)
            << "a killed writer must never leave a damaged store: " << log.all();
        for (const auto& [i, value] : expected) {
            ASSERT_EQ(store->getInt(indexKey(i)), value) << "acknowledged k" << i << " lost";
        }
        checked += static_cast<long>(expected.size());
        // The one set in flight at the kill may or may not have landed; nothing past it can have.
        const bool landed = store->hasKey(indexKey(inFlight));
        if (landed) {
            EXPECT_EQ(store->getInt(indexKey(inFlight)), inFlight);
        }
        EXPECT_FALSE(store->hasKey(indexKey(inFlight + 1)));
        // "last" is rewritten after k<i>, so it is the last acknowledged index or, at most, the one in
        // flight.
        const std::optional<int> last =
            store->hasKey("last") ? std::optional(store->getInt("last")) : std::nullopt;
        if (landed && last == inFlight) {
            lastSeen = inFlight;
        } else {
            EXPECT_EQ(last, lastSeen) << "in flight: " << inFlight;
        }
        if (landed) expected[inFlight] = inFlight;
        // The progress cells went in together, after "last": at least the last acknowledged index.
        const long long traced = store->getProgress("traced", "ㄱ");
        EXPECT_EQ(traced, store->getProgress("last_traced", "ㄱ"));
        if (lastAcked) {
            EXPECT_GE(traced, *lastAcked);
        }
        EXPECT_LE(traced, inFlight);
        EXPECT_TRUE(log.records().empty()) << log.all();
        next = inFlight + 1;
    }
    EXPECT_GT(expected.size(), 100u) << "too few sets were acknowledged for the rounds to mean much";
    std::printf("kill loop: %d kills, %zu acknowledged writes, %ld checks after kills, none lost\n", kRounds,
                expected.size(), checked);
}

TEST(PrefsCrash, RefusedWriteIsLoggedAndEarlierValuesSurvive) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite3";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // A file-size limit makes the disk "full" for this process alone: writes past it fail
        // with EFBIG instead of killing the process.
        ::close(fds[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        LogCapture log;
        auto store = PrefsStore::openFile(path);
        if (!store->durable()) ::_exit(3);
        rlimit limit{64 * 1024, 64 * 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(4);
        for (int i = 0; i < 10'000; ++i) {
            store->setInt(indexKey(i), i);
            if (!log.records().empty()) {
                const std::string line = log.records().front().text;
                const bool named = line.find("'" + indexKey(i) + "'") != std::string::npos &&
                                   line.find(path.string()) != std::string::npos;
                writeInt(fds[1], i);
                ::_exit(named ? 0 : 5);
            }
        }
        ::_exit(6);  // never refused: the limit did not bite
    }
    ::close(fds[1]);
    const std::optional<int> failedAt = readInt(fds[0], 20'000);
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "child crashed, status " << status;
    ASSERT_EQ(WEXITSTATUS(status), 0)
        << "3: fell back to memory, 5: log line did not name key and path, 6: never "
           "refused";
    ASSERT_TRUE(failedAt);
    ASSERT_GT(*failedAt, 0);

    LogCapture log;
    auto store = PrefsStore::openFile(path);
    ASSERT_TRUE(store->durable()) << log.all();
    EXPECT_EQ(countMovedAside(dir.path()), 0) << log.all();
    for (int i = 0; i < *failedAt; ++i) ASSERT_EQ(store->getInt(indexKey(i)), i);
    EXPECT_FALSE(store->hasKey(indexKey(*failedAt))) << "a refused set must not half-land";
    store->setInt("after", 1);
    EXPECT_EQ(store->getInt("after"), 1);
}
