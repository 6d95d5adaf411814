/*
 * Checks the table reader from the splitting of lines and cells, through the typing of each cell,
 * up to loading named tables from a content folder. The two splitters are also compared with
 * std::regex on generated text, using the expressions that CSVParser itself exposes. Tests that
 * load by name run on a fixture with a runtime and a log, while the pure parsing tests need
 * neither. A test with files of its own writes them to a scratch folder, which must become the
 * content root or be passed to the load call.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>

#include <unistd.h>

#include "ShellFixture.hpp"
#include "engine/app/TextResources.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "shell/CSVParser.hpp"

namespace fs = std::filesystem;
using Cell = CSVParser::Cell;
using Row = CSVParser::Row;

namespace {

// A content folder of its own, for tables that only make sense next to each other.
class ScratchContent {
public:
    ScratchContent() {
        static int counter = 0;
        // The process id keeps apart test programs that run at the same time, and the counter
        // keeps apart several folders made by one process.
        root_ = fs::temp_directory_path() / ("hangul-tables-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(root_ / "tables");
    }
    ~ScratchContent() {
        // With an error_code, file system errors are reported instead of thrown; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path write(const std::string& file, const std::string& text) const {
        fs::path p = root_ / "tables" / file;
        // Binary mode keeps \r and \n exactly as given. The temporary stream closes at the end of
        // this statement, so the file is complete before its path is returned.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    std::string root() const { return root_.string(); }

private:
    fs::path root_;
};

class Tables : public ShellFixture {
public:
    // Points name lookups at the fixture tables; a test that uses ScratchContent replaces this
    // root or passes its own.
    Tables() { rt.setContentRoot(HANGUL_TEST_DIR "/shell/fixtures"); }
};

// Splits the way a regular-expression split does: every match cuts, empty pieces included.
std::vector<std::string> regexSplit(const std::string& text, const std::regex& re) {
    std::vector<std::string> pieces;
    size_t last = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
        // position() counts from the start of the whole text, not from the previous match, so the
        // piece before this match runs from last up to at.
        const size_t at = static_cast<size_t>(it->position());
        pieces.push_back(text.substr(last, at - last));
        last = at + static_cast<size_t>(it->length());
    }
    // The tail is added even when it is empty: text without a match gives one piece, and "a\n"
    // split at line breaks gives "a" and "".
    pieces.push_back(text.substr(last));
    return pieces;
}

// Copies the views into strings that can be compared with the expected lists. The text they point
// into must still be alive at this point.
std::vector<std::string> strings(const std::vector<std::string_view>& views) { return {views.begin(), views.end()}; }

std::string randomText(std::mt19937& rng, const std::vector<std::string>& pieces, size_t maxPieces) {
    // Both ends of these ranges can be drawn, hence size() - 1 for the index. `pieces` must not be
    // empty, or that bound would wrap round to a huge number.
    std::uniform_int_distribution<size_t> length(0, maxPieces), pick(0, pieces.size() - 1);
    std::string s;
    for (size_t n = length(rng); n > 0; --n) s += pieces[pick(rng)];
    return s;
}

TEST_F(Tables, ReadsAPackedTableIntoRowsOfTypedCells) {
    const std::vector<Row> rows = CSVParser::Read("Letters");
    ASSERT_EQ(rows.size(), 4u) << "the blank line is no row";
    EXPECT_EQ(rows[0], (Row{{"no", 1}, {"letter", "ㄱ"}, {"name", "기역"}, {"word", "가방, 고기"}, {"sound", "giyeok"}, {"weight", 1.5}}));
    // The type is chosen per cell, not per column: 7 is an integer here although the row above has
    // 1.5 in the same column.
    EXPECT_EQ(rows[1].at("weight"), Cell(7));
    EXPECT_EQ(CSVParser::CellText(rows[1].at("weight")), "7");
    EXPECT_EQ(rows[2].at("word"), Cell("다리"));
    EXPECT_EQ(rows[2].at("weight"), Cell(0.25));
    EXPECT_EQ(rows[3], (Row{{"no", 4}, {"letter", "ㄹ"}, {"name", "리을"}, {"word", "라디오, 레몬"}, {"sound", "rieul"}}))
        << "a short row leaves its last column out";
}

TEST_F(Tables, ResourcesThatCannotBeLoadedGiveNoRowsAndSayWhy) {
    EXPECT_TRUE(CSVParser::Read("Nowhere").empty());
    EXPECT_TRUE(logged("TextResources :: missing 'Nowhere'"));
    // The length 8 keeps the zero byte inside the last name; without it the string would end after
    // "Let".
    for (const std::string& name : std::vector<std::string>{"../fixtures/tables/Letters", "tables/Letters", "a\\b", "..", "", std::string("Let\0ters", 8)}) {
        // Cleared for each name, or the message from the first refusal would satisfy the later
        // checks too.
        log->clear();
        EXPECT_TRUE(CSVParser::Read(name).empty()) << name;
        EXPECT_TRUE(logged("TextResources :: refused the name")) << name;
    }
}

TEST_F(Tables, TextResourcesPreferCsvThenTxtAndDropAByteOrderMark) {
    ScratchContent content;
    content.write("Both.csv", "from csv");
    content.write("Both.txt", "from txt");
    content.write("Words.txt", "\xEF\xBB\xBFid,word\n1,나무");
    content.write("Empty.csv", "");
    rt.setContentRoot(content.root());
    EXPECT_EQ(engine::TextResources::load("Both"), "from csv");
    EXPECT_EQ(engine::TextResources::load("Words"), "id,word\n1,나무");
    EXPECT_EQ(engine::TextResources::load("Empty"), "");
    EXPECT_EQ(CSVParser::Read("Words"), (std::vector<Row>{{{"id", 1}, {"word", "나무"}}})) << "the mark is not part of the first name";
    EXPECT_TRUE(CSVParser::Read("Empty").empty());
}

TEST_F(Tables, AFileOverTheSizeLimitIsRefused) {
    ScratchContent content;
    // Sparse, so the test costs no disk.
    fs::resize_file(content.write("Huge.csv", ""), engine::TextResources::kMaxBytes + 1);
    // A file of exactly the limit still loads; one byte more is refused.
    fs::resize_file(content.write("Limit.csv", ""), engine::TextResources::kMaxBytes);
    // This form of load takes the folder as an argument, so the runtime's content root stays as it
    // was.
    EXPECT_EQ(engine::TextResources::load(content.root(), "Huge"), std::nullopt);
    EXPECT_TRUE(logged("Huge.csv is 67108865 bytes, over the limit of 67108864"));
    const auto limit = engine::TextResources::load(content.root(), "Limit");
    ASSERT_TRUE(limit.has_value());
    EXPECT_EQ(limit->size(), engine::TextResources::kMaxBytes);
}

// Whether a line counts as a row depends on its first cell before the quotes are trimmed. The line
// ,5 has nothing there and is skipped, while "",5 has two quote characters there and gives a row
// whose first value is empty text.
TEST(CSVParse, RowsFollowTheHeaderAndSkipLinesWithoutAFirstCell) {
    struct Case {
        const char* why;
        std::string text;
        std::vector<Row> rows;
    };
    // Two cases worked through. In x,"y,z the first comma has one quote after it and stays in the
    // cell, while the second has none after it and splits. In \"hi\" the closing quote is trimmed
    // but the opening one is shielded by its backslash; removing the backslashes afterwards leaves
    // "hi with its front quote.
    const Case cases[] = {
        {"empty text", "", {}},
        {"header only", "a,b", {}},
        {"header and a line break", "a,b\n", {}},
        {"one row", "a,b\n1,x", {{{"a", 1}, {"b", "x"}}}},
        {"blank and first-cell-empty lines are skipped", "a,b\n\n,5\n1,x\n\n", {{{"a", 1}, {"b", "x"}}}},
        {"quoted empty first cell is a cell", "a,b\n\"\",5", {{{"a", ""}, {"b", 5}}}},
        {"cells beyond the header are dropped", "a\n1,2,3", {{{"a", 1}}}},
        {"missing cells leave their columns out", "a,b,c\n1\n2,", {{{"a", 1}}, {{"a", 2}, {"b", ""}}}},
        {"a quoted comma stays in its cell", "a,b\n\"x,y\",2", {{{"a", "x,y"}, {"b", 2}}}},
        {"every kind of line break", "a\r\n1\n2\r3\n\r4", {{{"a", 1}}, {{"a", 2}}, {{"a", 3}}, {{"a", 4}}}},
        {"the header's quotes stay in the column names", "\"a\",b\n1,2", {{{"\"a\"", 1}, {"b", 2}}}},
        {"a repeated column name keeps the last cell", "a,a\n1,2", {{{"a", 2}}}},
        // One quote on the line: each comma splits or not by the quotes after it.
        {"unterminated quote before the commas", "a,b,c\n\"x,y,z", {{{"a", "x"}, {"b", "y"}, {"c", "z"}}}},
        {"unterminated quote between the commas", "a,b\nx,\"y,z", {{{"a", "x,\"y"}, {"b", "z"}}}},
        {"backslashes go after the quotes are trimmed", "a,b\n\\\"hi\\\",x\\y", {{{"a", "\"hi"}, {"b", "xy"}}}},
        {"bytes that are not UTF-8 pass through", "a,b\n\xff\xfe,\xed\xa0\x80", {{{"a", "\xff\xfe"}, {"b", "\xed\xa0\x80"}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(CSVParser::Parse(c.text), c.rows) << c.why;
}

TEST(CSVParse, CellsBecomeIntegersThenNumbersThenText) {
    // 2147483648 is one past the largest int, so it becomes a double, and 1e400 is past the range
    // of a double, so it stays text. 1\2 loses its backslash before the number check and reads as
    // 12. Words such as NaN, hexadecimal forms and full-width digits stay text.
    const std::pair<std::string, Cell> cases[] = {
        {"12", 12}, {"\"12\"", 12}, {"007", 7}, {" 42 ", 42}, {"\t9\r", 9}, {"+7", 7}, {"-0", 0}, {"1\\2", 12},
        {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", 2147483648.0}, {"1.5", 1.5}, {"\" 1.5 \"", 1.5}, {"-2.5E-3", -0.0025}, {"1e3", 1000.0},
        {"1E+3", 1000.0}, {".5", 0.5}, {"5.", 5.0}, {"+1.5", 1.5},
        {"\"1,5\"", "1,5"}, {"Infinity", "Infinity"}, {"-Infinity", "-Infinity"}, {"NaN", "NaN"}, {"inf", "inf"},
        {"nan", "nan"}, {"0x1F", "0x1F"}, {"1e", "1e"}, {"e3", "e3"}, {".", "."}, {"-", "-"}, {"+-7", "+-7"},
        {"1.5.2", "1.5.2"}, {"12abc", "12abc"}, {"1 2", "1 2"}, {"１２", "１２"}, {"1e400", "1e400"},
        {"\"\"\"\"", ""}, {"\"ㄱ\"", "ㄱ"},
    };
    for (auto& [text, cell] : cases) {
        // The x in front makes sure the line has a first cell, whatever the tested text is. For
        // "\t9\r" the \r ends the line, and the empty line after it adds no row.
        const auto rows = CSVParser::Parse("k,v\nx," + text);
        ASSERT_EQ(rows.size(), 1u) << text;
        EXPECT_EQ(rows[0].at("v"), cell) << text;
    }
}

TEST(CSVParse, CellTextGivesNumbersInTheirShortestExactForm) {
    // 1000.0 comes out as 1000, so the text alone does not tell a double from an integer.
    const std::pair<Cell, std::string> cases[] = {
        {7, "7"}, {-12, "-12"}, {1.5, "1.5"}, {0.1, "0.1"}, {1000.0, "1000"}, {1e21, "1e+21"},
        {1.0 / 3, "0.3333333333333333"}, {-0.0025, "-0.0025"}, {Cell("가방"), "가방"},
    };
    for (auto& [cell, text] : cases) EXPECT_EQ(CSVParser::CellText(cell), text) << text;
}

TEST(CSVParse, LinesBreakAtCrLfThenLfCrThenLfOrCr) {
    // The pairs are tried before the single characters. In "a\r\n\rb" the \r\n is one break and
    // the \r left over is another, which puts an empty line between a and b; "a\n\r\nb" does the
    // same with \n\r first.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\n", {"a", ""}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\rb", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\rb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"\r\n\r\n", {"", "", ""}},
    };
    for (auto& [text, lines] : cases) EXPECT_EQ(strings(CSVParser::SplitLines(text)), lines) << testing::PrintToString(text);
}

TEST(CSVParse, SplittingMatchesTheRegularExpressionsOnGeneratedText) {
    // The fixed seed repeats the same texts on each run with the same library, so a failure can be
    // reproduced.
    std::mt19937 rng(20240611);
    const std::regex cellRe(CSVParser::SPLIT_RE);
    // Commas and quotes are listed twice to make them more frequent, so that many lines have
    // commas with differing numbers of quotes after them. \xff is a byte that is not valid UTF-8.
    const std::vector<std::string> cellPieces = {",", ",", "\"", "\"", "a", "b", " ", "\\", "가", "\xff", "1", "."};
    for (int i = 0; i < 3000; ++i) {
        const std::string line = randomText(rng, cellPieces, 60);
        ASSERT_EQ(strings(CSVParser::SplitCells(line)), regexSplit(line, cellRe)) << testing::PrintToString(line);
    }
    const std::regex lineRe(CSVParser::LINE_SPLIT_RE);
    // Half of the entries are line-break characters, so runs of mixed \r and \n come up often.
    const std::vector<std::string> linePieces = {"\r", "\n", "\r", "\n", "a", "가", ",", "\""};
    for (int i = 0; i < 3000; ++i) {
        const std::string text = randomText(rng, linePieces, 40);
        ASSERT_EQ(strings(CSVParser::SplitLines(text)), regexSplit(text, lineRe)) << testing::PrintToString(text);
    }
}

TEST(CSVParse, TenMegabytesInOneLineSplitInLinearTime) {
    // Per chunk the comma inside the quotes has an odd count after it and stays; the other two split.
    const std::string chunk = "ab,\"c,d\",가,";
    // 10u << 20 is 10485760 bytes. A chunk is 13 bytes, as the Hangul syllable takes three in
    // UTF-8, which gives 806596 chunks.
    const size_t chunks = (10u << 20) / chunk.size();
    std::string line;
    line.reserve(chunks * chunk.size());
    for (size_t i = 0; i < chunks; ++i) line += chunk;
    const auto start = std::chrono::steady_clock::now();
    const auto cells = CSVParser::SplitCells(line);
    const auto rows = CSVParser::Parse("a,b,c\n" + line);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Three cells per chunk, plus the empty one after the last comma.
    ASSERT_EQ(cells.size(), 3 * chunks + 1);
    // The last chunk fills the indexes 3 * chunks - 3 to 3 * chunks - 1, so this is its middle
    // cell. SplitCells leaves the quotes on; Parse trims them, as the row below shows.
    EXPECT_EQ(cells[3 * chunks - 2], "\"c,d\"");
    EXPECT_EQ(cells.back(), "");
    EXPECT_EQ(rows, (std::vector<Row>{{{"a", "ab"}, {"b", "c,d"}, {"c", "가"}}}));
    EXPECT_LT(seconds, 60) << "a rescan of the rest of the line per comma would take hours here";
}

TEST(CSVParse, ATenMegabyteTableReadsEveryRow) {
    std::string text = "no,word,weight\n";
    size_t lines = 0;
    while (text.size() < (10u << 20)) {
        // These lines end in \r\n while the header ends in \n, so the table mixes its line breaks.
        // The break after the last line leaves an empty line that must not count as a row.
        text += std::to_string(lines) + ",\"나비, 나무\"," + std::to_string(lines % 7) + ".5\r\n";
        ++lines;
    }
    const auto rows = CSVParser::Parse(text);
    ASSERT_EQ(rows.size(), lines);
    // The counter was raised after the last line was written, so that line holds lines - 1.
    EXPECT_EQ(rows.back(), (Row{{"no", static_cast<int>(lines - 1)}, {"word", "나비, 나무"}, {"weight", (lines - 1) % 7 + 0.5}}));
}

TEST(CSVParse, ScriptsSeeTheExpressionsAndCannotChangeThem) {
    const engine::TypeInfo* info = engine::TypeRegistry::instance().find("CSVParser");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->isStatic);
    // The look-ahead takes quotes two at a time until none is left, so a comma splits when an even
    // number of quotes follows it. The null argument stands for the instance, which a static type
    // does not have.
    EXPECT_EQ(info->field("SPLIT_RE")->get(nullptr).asString(), R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))");
    EXPECT_EQ(info->field("LINE_SPLIT_RE")->get(nullptr).asString(), "\\r\\n|\\n\\r|\\n|\\r");
    const engine::Value trim = info->field("TRIM_CHARS")->get(nullptr);
    ASSERT_EQ(trim.asArray().size(), 1u);
    // The character arrives in the script value as a number, so it is compared by its code.
    EXPECT_EQ(trim.asArray()[0].asNumber(), '"');
    std::string error;
    EXPECT_FALSE(info->field("SPLIT_RE")->set(nullptr, engine::Value(","), engine::runtimeDecodeContext(), error));
    EXPECT_EQ(error, "SPLIT_RE is read-only");
}

}  // namespace
