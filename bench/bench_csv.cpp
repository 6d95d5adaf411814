// Reading a table: our one-pass split and our whole parse (cells converted, rows built), each next to
// a plain hand-written version doing the same work, and the plain std::regex way of applying the same
// two expressions, on the same generated tables.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "bench/InTurns.hpp"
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

// ---------------------------------------------------------------- plain baselines

// The splitter anyone would write first: one pass, a flag that flips at every quote, a cell ending at
// a comma outside quotes, a line at CR LF, LF CR, LF or CR. On well-formed lines (an even number of
// quotes) it cuts exactly where ours does. `onLine` gets each line's cells.
template <typename OnLine>
void plainSplit(std::string_view text, std::vector<std::string_view>& cells, OnLine onLine) {
    bool quoted = false;
    size_t start = 0;
    cells.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.push_back(text.substr(start, i - start));
            start = i + 1;
        } else if (c == '\r' || c == '\n') {
            cells.push_back(text.substr(start, i - start));
            onLine(cells);
            cells.clear();
            if (i + 1 < text.size() && text[i + 1] == (c == '\r' ? '\n' : '\r')) ++i;
            start = i + 1;
            quoted = false;
        }
    }
    cells.push_back(text.substr(start));
    onLine(cells);
}

size_t plainSplitCount(std::string_view text) {
    std::vector<std::string_view> cells;
    size_t n = 0;
    plainSplit(text, cells, [&](const std::vector<std::string_view>& line) { n += line.size(); });
    return n;
}

// The whole parse done plainly: quotes trimmed at both ends, backslashes dropped, from_chars for an
// integer and then a double, a map per row from the header's names.
std::vector<CSVParser::Row> plainParse(std::string_view text) {
    std::vector<CSVParser::Row> rows;
    std::vector<std::string> header;
    std::vector<std::string_view> cells;
    bool first = true;
    plainSplit(text, cells, [&](const std::vector<std::string_view>& line) {
        if (first) {
            header.assign(line.begin(), line.end());
            first = false;
            return;
        }
        if (line.empty() || line[0].empty()) return;
        CSVParser::Row row;
        for (size_t j = 0; j < std::min(header.size(), line.size()); ++j) {
            std::string_view raw = line[j];
            while (!raw.empty() && raw.front() == '"') raw.remove_prefix(1);
            while (!raw.empty() && raw.back() == '"') raw.remove_suffix(1);
            std::string cell;
            for (char c : raw)
                if (c != '\\') cell.push_back(c);
            int i = 0;
            double d = 0;
            const char* end = cell.data() + cell.size();
            if (auto r = std::from_chars(cell.data(), end, i);
                r.ec == std::errc() && r.ptr == end && !cell.empty())
                row.insert_or_assign(header[j], i);
            else if (auto q = std::from_chars(cell.data(), end, d);
                     q.ec == std::errc() && q.ptr == end && !cell.empty())
                row.insert_or_assign(header[j], d);
            else
                row.insert_or_assign(header[j], std::move(cell));
        }
        rows.push_back(std::move(row));
    });
    return rows;
}

size_t ourSplitCount(std::string_view text) {
    size_t cells = 0;
    for (std::string_view line : CSVParser::SplitLines(text)) cells += CSVParser::SplitCells(line).size();
    return cells;
}

// ---------------------------------------------------------------- rows

void BM_ParseOurs(benchmark::State& state) {
    const std::string& text = table(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(CSVParser::Parse(text));
    setBytes(state, text);
}

void BM_SplitOurs(benchmark::State& state) {
    const std::string& text = table(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ourSplitCount(text));
    setBytes(state, text);
}

void BM_SplitPlain(benchmark::State& state) {
    const std::string& text = table(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(plainSplitCount(text));
    setBytes(state, text);
}

void BM_ParsePlain(benchmark::State& state) {
    const std::string& text = table(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(plainParse(text));
    setBytes(state, text);
}

// In turns (bench/InTurns.hpp): our split over the plain splitter, our parse over the plain parse.
void BM_SplitOursOverPlain(benchmark::State& state) {
    const std::string& text = table(state.range(0));
    InTurns(
        state, "ours_over_plain", [&] { benchmark::DoNotOptimize(ourSplitCount(text)); },
        [&] { benchmark::DoNotOptimize(plainSplitCount(text)); });
    setBytes(state, text);
}

void BM_ParseOursOverPlain(benchmark::State& state) {
    const std::string& text = table(state.range(0));
    InTurns(
        state, "ours_over_plain", [&] { benchmark::DoNotOptimize(CSVParser::Parse(text)); },
        [&] { benchmark::DoNotOptimize(plainParse(text)); });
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
BENCHMARK(BM_ParsePlain)->Arg(1 << 10)->Arg(100 << 10)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitPlain)->Arg(1 << 10)->Arg(100 << 10)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitOursOverPlain)
    ->Arg(1 << 10)
    ->Arg(100 << 10)
    ->Arg(10 << 20)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseOursOverPlain)
    ->Arg(1 << 10)
    ->Arg(100 << 10)
    ->Arg(10 << 20)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitOurs)->Arg(1 << 10)->Arg(100 << 10)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitRegex)->Arg(1 << 10)->Arg(100 << 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitRegex)->Arg(10 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);

// The plain versions must do the same work: the same cells, the same rows.
int main(int argc, char** argv) {
    for (int64_t bytes : {int64_t{1} << 10, int64_t{100} << 10}) {
        const std::string& text = table(bytes);
        if (ourSplitCount(text) != plainSplitCount(text) || CSVParser::Parse(text) != plainParse(text)) {
            std::printf("MISMATCH: the plain split or parse differs from ours on the %lld-byte table\n",
                        static_cast<long long>(bytes));
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
