// What one durable set costs, next to the floor any durable write pays on the same disk: a small
// write() and fdatasync() of our own. Wall-clock time, since the cost is waiting for the disk.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/prefs/PrefsStore.hpp"

namespace {

namespace fs = std::filesystem;

// A private folder in the system temp dir, so the store and the baseline share one disk.
class ScratchDir {
public:
    ScratchDir() {
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                ("hangul-bench-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void BM_PrefsSetFile(benchmark::State& state) {
    ScratchDir dir;
    auto store = engine::PrefsStore::openFile(dir.path() / "prefs.sqlite3");
    if (store->inMemory()) {
        state.SkipWithError("file store fell back to memory");
        return;
    }
    int i = 0;
    for (auto _ : state) store->setInt("stars.level1", i++);
}

void BM_PrefsSetMemory(benchmark::State& state) {
    auto store = engine::PrefsStore::openMemory();
    int i = 0;
    for (auto _ : state) store->setInt("stars.level1", i++);
}

// A small record appended and synced by hand: the least any durable write costs on this disk.
void BM_BaselineWriteFdatasync(benchmark::State& state) {
    ScratchDir dir;
    const std::string path = (dir.path() / "baseline.bin").string();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        state.SkipWithError("cannot open baseline file");
        return;
    }
    char record[32] = "stars.level1=0000000000";
    for (auto _ : state) {
        if (::write(fd, record, sizeof record) != static_cast<ssize_t>(sizeof record) ||
            ::fdatasync(fd) != 0) {
            state.SkipWithError("baseline write failed");
            break;
        }
    }
    ::close(fd);
}

BENCHMARK(BM_BaselineWriteFdatasync)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefsSetFile)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefsSetMemory)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
