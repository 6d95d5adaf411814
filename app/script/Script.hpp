#pragma once
// The runner's script language: one command a line, `#` starts a comment, an argument with spaces is
// written in double quotes (\" and \\ inside). Parsing checks every line before anything runs, so a
// malformed script fails at once with the line that is wrong.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace script {

// A numeric argument as the check read it: an integer, a seed, a real number, or none (text).
using Number = std::variant<std::monostate, std::int64_t, std::uint64_t, double>;

struct Command {
    int line = 0;                   // 1-based line in the script
    std::string text;               // the line as written, for messages
    std::string name;               // "scene", "call", "expect-log", ...
    std::vector<std::string> args;  // after the command name, quotes removed
    // One entry per argument, converted once when the script is checked: the runner reads numbers
    // only from here, so no number can fail or change meaning after the check.
    std::vector<Number> numbers;
    std::int64_t frames = 0;        // frames the command advances (run, frames, tap)

    std::int64_t integer(size_t i) const { return std::get<std::int64_t>(numbers.at(i)); }
    std::uint64_t seed(size_t i) const { return std::get<std::uint64_t>(numbers.at(i)); }
    double real(size_t i) const { return std::get<double>(numbers.at(i)); }
    bool isNumber(size_t i) const { return i < numbers.size() && !std::holds_alternative<std::monostate>(numbers[i]); }
};

struct ParseError {
    int line = 0;
    std::string message;
};

class Script {
public:
    // Splits `source` into commands and checks each against the command table.
    static std::optional<Script> parse(const std::string& source, ParseError& error);
    // The text of a script file; false with a reason for a missing file, a folder or a read error.
    static bool readFile(const std::filesystem::path& file, std::string& source, std::string& error);
    // A line or argument as it may be shown in a message: control bytes (a NUL too) as \xNN, so a
    // message is never cut short or garbled by what the script holds.
    static std::string printable(const std::string& text);

    // At most this many frames a command may advance (`frames`, or `run` at the current framerate).
    static constexpr std::int64_t kMaxFrames = 2147483647;
    static constexpr std::int64_t kMaxScreenSide = 16384;

    const std::vector<Command>& commands() const { return commands_; }

    // "Type.member" or "Type@path/to/object.member".
    struct Target {
        std::string type;
        std::string path;    // "" for the first active instance
        std::string member;
    };
    static bool splitTarget(const std::string& text, Target& out, std::string& error);

private:
    std::vector<Command> commands_;
};

// Words of one line; false (with a reason) on an unterminated quote.
bool tokenize(const std::string& line, std::vector<std::string>& words, std::string& error);

}  // namespace script
