// What one durable set costs, next to what any durable write of a page pays on the same disk: a
// 4 KiB write() and fdatasync() of our own (SQLite's page is 4 KiB, and a set in WAL mode appends one
// page to the log and syncs it). Wall-clock time, since the cost is waiting for the disk.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "bench/InTurns.hpp"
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

// One 4 KiB page written and synced by hand: the least a durable page write costs on this disk. Like
// a write-ahead log, it goes round a 4 MiB file, so after the first lap it overwrites blocks the file
// already has and the sync flushes data, not a growing size.
class PageWriter {
  public:
    explicit PageWriter(const fs::path& path)
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {
        for (size_t i = 0; i < sizeof page_; ++i) page_[i] = static_cast<char>('a' + i % 26);
    }
    ~PageWriter() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    bool write() {
        const off_t at = static_cast<off_t>(next_++ % kPages) * static_cast<off_t>(sizeof page_);
        return ::pwrite(fd_, page_, sizeof page_, at) == static_cast<ssize_t>(sizeof page_) &&
               ::fdatasync(fd_) == 0;
    }

  private:
    static constexpr int kPages = 1024;
    int fd_;
    long next_ = 0;
    char page_[4096];
};

void BM_BaselineWritePageFdatasync(benchmark::State& state) {
    ScratchDir dir;
    PageWriter writer(dir.path() / "baseline.bin");
    if (!writer.ok()) {
        state.SkipWithError("cannot open baseline file");
        return;
    }
    for (auto _ : state)
        if (!writer.write()) {
            state.SkipWithError("baseline write failed");
            break;
        }
}

// The two in turns on the same disk, the ratio in `set_over_page_sync`.
void BM_PrefsSetFileOverPageSync(benchmark::State& state) {
    ScratchDir dir;
    auto store = engine::PrefsStore::openFile(dir.path() / "prefs.sqlite3");
    PageWriter writer(dir.path() / "baseline.bin");
    if (store->inMemory() || !writer.ok()) {
        state.SkipWithError("no file store or no baseline file");
        return;
    }
    int i = 0;
    bool failed = false;
    InTurns(
        state, "set_over_page_sync", [&] { store->setInt("stars.level1", i++); },
        [&] { failed = !writer.write() || failed; });
    if (failed) state.SkipWithError("baseline write failed");
}

BENCHMARK(BM_BaselineWritePageFdatasync)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefsSetFile)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefsSetMemory)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefsSetFileOverPageSync)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
