// Reading a table: our one-pass split (and the whole parse, cells converted) next to the plain
// std::regex way of applying the same two expressions, on the same generated tables.

#include <benchmark/benchmark.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "shell/CSVParser.hpp"

namespace {

// Rows like the game's letter tables: numbers, Hangul, quoted cells with commas and quotes.
std::string makeTable(size_t bytes) {
    std::string text = "no,letter,name,word,meaning,weight,note\r\n";
    static const char* const letters[] = {"ㄱ,기역", "ㄴ,니은", "ㄷ,디귿", "ㄹ,리을", "ㅁ,미음", "ㅂ,비읍"};
    for (size_t i = 0; text.size() < bytes; ++i) {
        text += std::to_string(i) + "," + letters[i % 6] + ",\"가방, 고기\",bag," + std::to_string(i % 10) +
                ".5,\"say \"\"가\"\", then rest\"\r\n";
    }
    return text;
}

const std::string& table(int64_t bytes) {
    static const std::string small = makeTable(1 << 10), medium = makeTable(100 << 10), large = makeTable(10 << 20);
    return bytes <= (1 << 10) ? small : bytes <= (100 << 10) ? medium : large;
}

void setBytes(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_ParseOurs(benchmark::State& state) {
    const std::string& text = table(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(CSVParser::Parse(text));
    setBytes(state, text);
}

void BM_SplitOurs(benchmark::State& state) {
    const std::string& text = table(state.range(0));
    for (auto _ : state) {
        size_t cells = 0;
        for (std::string_view line : CSVParser::SplitLines(text)) cells += CSVParser::SplitCells(line).size();
        benchmark::DoNotOptimize(cells);
    }
    setBytes(state, text);
}

// Lines with the line expression, then the cell expression on every line.
void BM_SplitRegex(benchmark::State& state) {
    const std::string& text = table(state.range(0));
    const std::regex lineRe(CSVParser::LINE_SPLIT_RE), cellRe(CSVParser::SPLIT_RE);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (auto _ : state) {
        std::vector<std::vector<std::string>> rows;
        size_t n = 0;
        for (std::sregex_token_iterator it(text.begin(), text.end(), lineRe, -1), end; it != end; ++it) {
            const std::string line = *it;
            rows.emplace_back(std::sregex_token_iterator(line.begin(), line.end(), cellRe, -1), std::sregex_token_iterator());
            if (++n % 1024 == 0 && std::chrono::steady_clock::now() > deadline) {
                state.SkipWithError("std::regex gave up: over 60 s");
                return;
            }
        }
        benchmark::DoNotOptimize(rows);
    }
    setBytes(state, text);
}

}  // namespace

BENCHMARK(BM_ParseOurs)->Arg(1 << 10)->Arg(100 << 10)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitOurs)->Arg(1 << 10)->Arg(100 << 10)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitRegex)->Arg(1 << 10)->Arg(100 << 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitRegex)->Arg(10 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
