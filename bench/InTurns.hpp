#pragma once
// Times our code and its plain baseline in turns within one benchmark: each iteration runs both, the
// one that goes first alternating so neither always finds the caches warm, and the ratio of the two
// totals is reported as the counter `name` (ours over the baseline). On a shared, noisy machine this
// ratio is much steadier than the quotient of two rows measured seconds apart. The row's own time is
// ours alone (manual time: register the benchmark with UseManualTime()).

#include <benchmark/benchmark.h>

#include <chrono>

template <typename Ours, typename Plain>
void InTurns(benchmark::State& state, const char* name, Ours&& ours, Plain&& plain) {
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTotal{}, plainTotal{};
    bool oursFirst = true;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (oursFirst)
            ours();
        else
            plain();
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        if (oursFirst)
            plain();
        else
            ours();
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        const auto oursTime = oursFirst ? t1 - t0 : t2 - t1;
        oursTotal += oursTime;
        plainTotal += oursFirst ? t2 - t1 : t1 - t0;
        state.SetIterationTime(std::chrono::duration<double>(oursTime).count());
        oursFirst = !oursFirst;
    }
    state.counters[name] =
        std::chrono::duration<double>(oursTotal).count() / std::chrono::duration<double>(plainTotal).count();
}
