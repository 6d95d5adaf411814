/*
 * Turns table text into rows of typed cells. Parse cuts the text into lines and each line into
 * cells as views, which copy nothing, and cellOf then makes each piece an int, a double or a
 * string of its own. The views from SplitLines and SplitCells point into the caller's text and are
 * valid only while it lives; the rows from Read and Parse own their contents.
 */
#include "shell/CSVParser.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/app/TextResources.hpp"
#include "engine/reflect/Registration.hpp"

namespace {

// The regular expressions' comma rule, "an even number of quotes from here to the end of the line",
// checked with a running count instead of a look-ahead that rescans the rest of the line per comma.
void splitCellsInto(std::string_view line, std::vector<std::string_view>& out) {
    // Starts at the line's total and drops by one at each quote passed, so at a comma it holds the
    // quotes still to come. In a,"b,c",d the three commas see 2, 1 and 0, so the middle one stays
    // inside its cell.
    size_t quotesAfter = static_cast<size_t>(std::count(line.begin(), line.end(), '"'));
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            --quotesAfter;
        } else if (c == ',' && quotesAfter % 2 == 0) {
            out.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest after the last comma is a cell even when empty: an empty line gives one cell and
    // "a," gives two.
    out.push_back(line.substr(start));
}

// The white space number parsing skips around a number: tab, line feed, vertical tab, form feed,
// carriage return and space.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view stripBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Strips the blanks and a leading sign; true when the sign is a minus.
bool takeSign(std::string_view& s) {
    // The caller's view is shortened in place. Blanks between sign and digits remain, so "- 5"
    // fails the digit checks and stays text.
    s = stripBlanks(s);
    const bool negative = !s.empty() && s.front() == '-';
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    return negative;
}

bool readInt(std::string_view s, int& out) {
    const bool negative = takeSign(s);
    if (s.empty()) return false;
    // The negative side reaches one further: "-2147483648" is an int, while "2147483648" is
    // refused here and becomes a double.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                        : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    for (char c : s) {
        if (!isDigit(c)) return false;
        magnitude = magnitude * 10 + (c - '0');
        // Testing after each digit stops long input before the 64-bit magnitude can overflow.
        if (magnitude > limit) return false;
    }
    out = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

bool readDouble(std::string_view s, double& out) {
    const bool negative = takeSign(s);
    // Check the shape ourselves: from_chars would also take "inf", "nan" and "nan(...)".
    size_t i = 0;
    // Counts digits on both sides of the point, so "5." and ".5" pass while "." alone does not.
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;
    double value = 0;
    // from_chars accepts no leading plus, which is why the sign was taken off before. A value out
    // of range comes back as an error and the cell stays text.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = negative ? -value : value;
    return true;
}

CSVParser::Cell cellOf(std::string_view raw) {
    // Every quote at either end goes, while inner ones stay; a cell that is empty or all quotes
    // becomes the empty string.
    const size_t first = raw.find_first_not_of('"');
    if (first == std::string_view::npos) return std::string();
    raw = raw.substr(first, raw.find_last_not_of('"') - first + 1);
    std::string text;
    text.reserve(raw.size());
    // Backslashes are dropped before the number tests, so 1\2 reads as the integer 12.
    for (char c : raw)
        if (c != '\\') text.push_back(c);
    int i;
    if (readInt(text, i)) return i;
    double d;
    if (readDouble(text, d)) return d;
    return text;
}

}  // namespace

std::vector<CSVParser::Row> CSVParser::Read(std::string file) {
    std::optional<std::string> text = engine::TextResources::load(file);
    if (!text) return {};
    return Parse(*text);
}

std::vector<CSVParser::Row> CSVParser::Parse(std::string_view text) {
    std::vector<Row> rows;
    const std::vector<std::string_view> lines = SplitLines(text);
    // A header without any line after it gives no rows.
    if (lines.size() <= 1) return rows;

    std::vector<std::string_view> cells;
    splitCellsInto(lines[0], cells);
    // Column names are taken as they stand; unlike the cells below, they do not pass through
    // cellOf, so quotes in them stay part of the key.
    const std::vector<std::string> header(cells.begin(), cells.end());

    for (size_t i = 1; i < lines.size(); ++i) {
        cells.clear();
        splitCellsInto(lines[i], cells);
        // Skips blank lines, including the empty piece after a final line break, and also any row
        // whose first cell is empty.
        if (cells.empty() || cells[0].empty()) continue;
        Row row;
        // A short row simply lacks the keys of its missing columns, and cells beyond the header
        // are dropped. If two columns share a name, the later one wins.
        const size_t width = std::min(header.size(), cells.size());
        for (size_t j = 0; j < width; ++j) row.insert_or_assign(header[j], cellOf(cells[j]));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string_view> CSVParser::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        // The two-character breaks come first in the alternation, so "\r\n" and "\n\r" are one break.
        const bool pair = i + 1 < text.size() && text[i + 1] == (c == '\r' ? '\n' : '\r');
        // Only two different break characters pair up, so "\n\n" is two breaks with an empty line
        // between them.
        i += pair ? 2 : 1;
        start = i;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CSVParser::SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    splitCellsInto(line, cells);
    return cells;
}

std::string CSVParser::CellText(const Cell& cell) {
    if (const auto* s = std::get_if<std::string>(&cell)) return *s;
    if (const auto* i = std::get_if<int>(&cell)) return std::to_string(*i);
    // Only a double is left at this point, and its shortest form fits well within 64 characters.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::get<double>(cell));
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

HANGUL_REGISTER(CSVParser) {
    // The unary plus turns each captureless lambda into a plain function pointer.
    type.property("SPLIT_RE", +[] { return CSVParser::SPLIT_RE; })
        .property("LINE_SPLIT_RE", +[] { return CSVParser::LINE_SPLIT_RE; })
        .property("TRIM_CHARS", +[] { return CSVParser::TRIM_CHARS; });
}
