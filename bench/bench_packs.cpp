// Opening a content pack on the main thread: the digest check and the archive read of the
// final-consonant pack (about 1.6 MB), next to plain baselines doing the least the same work needs:
// copying the bytes once, and OpenSSL's SHA-256 alone.

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/packs/PackArchive.hpp"
#include "engine/packs/Sha256.hpp"

namespace {

const std::string& pack() {
    static const std::string bytes = [] {
        std::ifstream in(std::string(HANGUL_CONTENT_DIR) + "/AssetBundles/Final_Consonant_00", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    return bytes;
}

void bytesDone(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(pack().size()));
}

// Baseline: one copy of the pack's bytes, what any reader of them costs at least.
void BM_CopyBytes(benchmark::State& state) {
    std::string out(pack().size(), '\0');
    for (auto _ : state) {
        std::memcpy(out.data(), pack().data(), pack().size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    bytesDone(state);
}

void BM_Sha256(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::Sha256::hex(pack()));
    bytesDone(state);
}

// Every entry checked and copied out (the pack is stored, not compressed).
void BM_PackArchiveRead(benchmark::State& state) {
    std::string error;
    for (auto _ : state) {
        auto archive = engine::PackArchive::read(pack(), error);
        if (!archive) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(archive);
    }
    bytesDone(state);
}

BENCHMARK(BM_CopyBytes);
BENCHMARK(BM_Sha256);
BENCHMARK(BM_PackArchiveRead);

}  // namespace

BENCHMARK_MAIN();
