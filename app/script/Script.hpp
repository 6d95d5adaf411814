#pragma once
// The runner's script language: one command a line, `#` starts a comment, an argument with spaces is
// written in double quotes (\" and \\ inside). Parsing checks every line before anything runs, so a
// malformed script fails at once with the line that is wrong.

#include <optional>
#include <string>
#include <vector>

namespace script {

struct Command {
    int line = 0;                   // 1-based line in the script
    std::string text;               // the line as written, for messages
    std::string name;               // "scene", "call", "expect-log", ...
    std::vector<std::string> args;  // after the command name, quotes removed
};

struct ParseError {
    int line = 0;
    std::string message;
};

class Script {
public:
    // Splits `source` into commands and checks each against the command table.
    static std::optional<Script> parse(const std::string& source, ParseError& error);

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
