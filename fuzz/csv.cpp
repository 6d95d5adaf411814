// Any text as a table: every cell must come out, and read back as text without fault.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/CSVParser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& row : CSVParser::Parse(text))
        for (const auto& [column, cell] : row) (void)CSVParser::CellText(cell);
    return 0;
}
