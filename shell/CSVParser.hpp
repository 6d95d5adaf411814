#pragma once
// Reads a table packed into the app (content/tables/NAME.csv): the first line names the columns,
// every later line is a row mapping column names to cells. A cell is an integer when its text reads
// as one, else a number when it reads as one, else the text itself.
//
// Cells are split where a comma is followed by an even number of double quotes up to the end of the
// line (SPLIT_RE), so commas inside a quoted cell stay in it; lines end at CR LF, LF CR, LF or CR
// (LINE_SPLIT_RE). The split is one pass over the text, linear in its size, and gives exactly the
// pieces those two expressions give.
//
// Numbers: integers are 32-bit, optional sign, ASCII digits, surrounding blanks allowed. Anything
// else that is decimal digits with '.' as the decimal point and an optional exponent ("1.5", ".5",
// "1e3", "-2.5E-3") is a double. "1,5" (a comma is never a decimal point here), "Infinity", "NaN",
// hexadecimal and values beyond a double's range stay text.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class CSVParser {
public:
    using Cell = std::variant<int, double, std::string>;
    using Row = std::map<std::string, Cell>;

    static inline const std::string SPLIT_RE = R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re";
    static inline const std::string LINE_SPLIT_RE = R"re(\r\n|\n\r|\n|\r)re";
    static inline const std::vector<char> TRIM_CHARS = {'"'};

    // The rows of the text resource `file`; empty (and logged) when it cannot be loaded.
    static std::vector<Row> Read(std::string file);
    // The rows of a table already in memory.
    static std::vector<Row> Parse(std::string_view text);

    // The pieces between line breaks, empty lines and a last empty piece after a final break included.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    // The cells of one line as they stand (quotes kept); always at least one, possibly empty.
    static std::vector<std::string_view> SplitCells(std::string_view line);

    // A cell as text: integers in decimal ("007" was read as 7 and reads "7"), doubles in the
    // shortest form that reads back to the same value.
    static std::string CellText(const Cell& cell);
};
