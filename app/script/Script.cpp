/*
 * Turns script text into a checked list of commands, so that a mistake is reported with its line
 * number before anything plays. readFile loads the text; parse takes it line by line, has tokenize
 * split each into words, looks the first word up in the table of shapes and passes the arguments
 * through checkArg, which also stores numbers in converted form. Two things are carried from line
 * to line: the frame rate in force, which turns seconds into frames, and whether a scene has been
 * opened, after which set-up commands are refused. The first error ends the parse, and no partial
 * script is returned.
 */
#include "app/script/Script.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace script {

// Splits one line at spaces, tabs and carriage returns, so CRLF files read the same. An empty or
// comment-only line gives true with no words. On false, words may still hold the arguments before
// the bad one.
bool tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Tested only where a word could start, so a#b stays one argument.
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word.push_back(line[i++]);
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    word.push_back(d);
                }
            }
            if (!closed) {
                error = "unterminated quote";
                return false;
            }
            // Without this, "ab"cd would quietly become two arguments. A # may follow directly,
            // since the next turn of the loop takes it as a comment.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
                error = "a closing quote must end its argument";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                if (line[i] == '"') {
                    error = "a quote inside a bare argument";
                    return false;
                }
                word.push_back(line[i++]);
            }
        }
        words.push_back(std::move(word));
    }
    return true;
}

namespace {

// Fifteen significant digits print a count in full: 2147483648 stays as it is, where plain %g
// would give 2.14748e+09.
std::string fmtFrames(double d) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    return buf;
}

// Kinds of argument. Every number has its type's range: whatever the check lets through, the
// runner can use as it is.
enum class Arg { Text, Int, Count, Side, Seed, Float, NonNegFloat, PosFloat, Target, Phase, Back, PrefValue, Rest };

// One command's grammar: required arguments by position, then the optional ones. parse recognises
// Rest only as the last required kind, and shows usage when the count or an argument is wrong.
struct Shape {
    const char* name;
    std::vector<Arg> required;
    std::vector<Arg> optional;
    bool variadic = false;  // further arguments are free text (call's arguments)
    const char* usage;
};

// Built on the first call and shared after that. A row settles a command's argument count and
// kinds; frame counts, set-up order and the non-empty TEXT rule are handled by name in parse.
const std::vector<Shape>& shapes() {
    static const std::vector<Shape> s = {
        {"screen", {Arg::Side, Arg::Side}, {Arg::PosFloat}, false, "screen W H [DPI]"},
        {"language", {Arg::Text}, {}, false, "language NAME"},
        {"seed", {Arg::Seed}, {}, false, "seed N"},
        {"prefs", {Arg::Text}, {}, false, "prefs memory | prefs PATH"},
        {"framerate", {Arg::PosFloat}, {}, false, "framerate F"},
        {"scene", {Arg::Text}, {}, false, "scene NAME"},
        {"run", {Arg::NonNegFloat}, {}, false, "run SECONDS"},
        {"frames", {Arg::Count}, {}, false, "frames N"},
        {"timescale", {Arg::NonNegFloat}, {}, false, "timescale X"},
        {"call", {Arg::Target}, {}, true, "call Type.Operation [ARG...]"},
        {"set", {Arg::Target, Arg::Text}, {}, false, "set Type.field VALUE"},
        {"get", {Arg::Target}, {}, false, "get Type.field"},
        {"press", {Arg::Float, Arg::Float}, {}, false, "press X Y"},
        {"move", {Arg::Float, Arg::Float}, {}, false, "move X Y"},
        {"release", {Arg::Float, Arg::Float}, {}, false, "release X Y"},
        {"tap", {Arg::Float, Arg::Float}, {}, false, "tap X Y"},
        {"touch", {Arg::Int, Arg::Phase, Arg::Float, Arg::Float}, {}, false, "touch ID PHASE X Y"},
        {"press-on", {Arg::Text}, {}, false, "press-on path/to/object"},
        {"move-on", {Arg::Text}, {}, false, "move-on path/to/object"},
        {"release-on", {Arg::Text}, {}, false, "release-on path/to/object"},
        {"tap-on", {Arg::Text}, {}, false, "tap-on path/to/object"},
        {"key", {Arg::Back}, {}, false, "key back"},
        {"prefs-set", {Arg::Text, Arg::Int}, {}, false, "prefs-set KEY VALUE"},
        {"expect-log", {Arg::Rest}, {}, false, "expect-log TEXT"},
        {"expect-no-log", {Arg::Rest}, {}, false, "expect-no-log TEXT"},
        {"expect-scene", {Arg::Text}, {}, false, "expect-scene NAME"},
        {"expect", {Arg::Target, Arg::Text}, {}, false, "expect Type.field VALUE"},
        {"expect-prefs", {Arg::Text, Arg::PrefValue}, {}, false, "expect-prefs KEY VALUE | expect-prefs KEY absent"},
        {"expect-progress", {Arg::Text, Arg::Text, Arg::Int}, {}, false, "expect-progress KIND SUBJECT VALUE"},
        {"screenshot", {Arg::Text}, {}, false, "screenshot NAME"},
        {"expect-on-screen", {Arg::Text}, {}, false, "expect-on-screen path/to/object"},
        {"expect-layout", {}, {}, false, "expect-layout"},
        {"story", {Arg::Text}, {}, false, "story NAME"},
    };
    return s;
}

enum class Read { Ok, NotANumber, OutOfRange };

// A whole number: an optional sign and decimal digits, nothing else ("3e2" and "1.0" are not).
Read readWhole(const std::string& s, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    // from_chars takes a minus sign but no plus, so one plus is stepped over here; the next line
    // turns away an empty text, a lone + and ++5.
    if (b != e && *b == '+') ++b;
    if (b == e || (*b == '+')) return Read::NotANumber;
    auto [p, ec] = std::from_chars(b, e, out);
    // p must have reached the end, so 12x is not a number. Too many digits for 64 bits still move
    // p to the end, and so fall through to OutOfRange with out unchanged.
    if (p != e || ec == std::errc::invalid_argument) return Read::NotANumber;
    if (ec == std::errc::result_out_of_range || out < lo || out > hi) return Read::OutOfRange;
    return Read::Ok;
}

Read readSeed(const std::string& s, std::uint64_t& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b != e && *b == '+') ++b;
    // An unsigned from_chars takes no sign, so a digit must come first. Text that starts with a
    // minus counts as out of range, so seed -5 is told that rather than called no number.
    if (b == e || *b < '0' || *b > '9') return s.starts_with('-') ? Read::OutOfRange : Read::NotANumber;
    auto [p, ec] = std::from_chars(b, e, out);
    if (p != e || ec == std::errc::invalid_argument) return Read::NotANumber;
    return ec == std::errc::result_out_of_range ? Read::OutOfRange : Read::Ok;
}

// A real number that a float holds: finite, no larger than the largest float, and not so small
// that it would turn into 0 (1e-50 is a typo, not a position).
Read readReal(const std::string& s, double& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b != e && *b == '+') ++b;
    if (b == e || *b == '+' || (*b == '-' && s.starts_with('+'))) return Read::NotANumber;
    auto [p, ec] = std::from_chars(b, e, out);
    if (p != e || ec == std::errc::invalid_argument) return Read::NotANumber;
    if (ec == std::errc::result_out_of_range) return Read::OutOfRange;
    if (!std::isfinite(out)) return Read::NotANumber;  // "inf", "nan"
    const double a = std::fabs(out);
    // 1e39 is too large for a float. At the other end min() is the smallest normal float, about
    // 1.2e-38, so 1e-40 is refused too, while an exact 0 passes.
    if (a > std::numeric_limits<float>::max() || (a != 0 && a < std::numeric_limits<float>::min())) return Read::OutOfRange;
    return Read::Ok;
}

// Converts one argument; false with what it must be. `why` is also set when the text is a number
// but outside the range, so the message says so.
bool checkArg(Arg kind, const std::string& a, Number& out, std::string& why) {
    // Cleared first, so arguments that are not numbers leave their entry empty.
    out = std::monostate{};
    auto whole = [&](std::int64_t lo, std::int64_t hi, const char* what) {
        std::int64_t v = 0;
        const Read r = readWhole(a, lo, hi, v);
        why = std::string(what) + (r == Read::OutOfRange ? " (that one is out of range)" : "");
        if (r != Read::Ok) return false;
        out = v;
        return true;
    };
    auto real = [&](const char* what, bool nonNegative, bool positive) {
        double v = 0;
        const Read r = readReal(a, v);
        why = std::string(what) + (r == Read::OutOfRange ? " (that one is out of a float's range)" : "");
        // A wrong sign fails without the range note: run -1 is told only "a number of at least 0".
        if (r != Read::Ok || (nonNegative && v < 0) || (positive && v <= 0)) return false;
        out = v;
        return true;
    };
    constexpr std::int64_t intMin = std::numeric_limits<int>::min(), intMax = std::numeric_limits<int>::max();
    switch (kind) {
        case Arg::Text:
        case Arg::Rest: return true;
        case Arg::Int: return whole(intMin, intMax, "an integer from -2147483648 to 2147483647");
        case Arg::Count: return whole(0, Script::kMaxFrames, "a whole number of at least 0 and at most 2147483647");
        case Arg::Side: return whole(1, Script::kMaxScreenSide, "a whole number above 0 and at most 16384");
        case Arg::Seed: {
            std::uint64_t v = 0;
            const Read r = readSeed(a, v);
            why = std::string("a whole number of at least 0 and at most 18446744073709551615") +
                  (r == Read::OutOfRange ? " (that one is out of range)" : "");
            if (r != Read::Ok) return false;
            out = v;
            return true;
        }
        case Arg::Float: return real("a number", false, false);
        case Arg::NonNegFloat: return real("a number of at least 0", true, false);
        case Arg::PosFloat: return real("a number above 0", false, true);
        case Arg::PrefValue:
            // Passes with no number stored, which keeps absent apart from an expected value of 0.
            if (a == "absent") return true;
            return whole(intMin, intMax, "an integer from -2147483648 to 2147483647, or absent");
        case Arg::Phase:
            why = "began, moved, stationary, ended or canceled";
            return a == "began" || a == "moved" || a == "stationary" || a == "ended" || a == "canceled";
        case Arg::Back: why = "back"; return a == "back";
        case Arg::Target: {
            Script::Target t;
            return Script::splitTarget(a, t, why);
        }
    }
    return false;
}

}  // namespace

bool Script::splitTarget(const std::string& text, Target& out, std::string& error) {
    out = {};
    const size_t at = text.find('@');
    if (at != std::string::npos) {
        // The last dot ends the path, so object names may contain dots: Button@Menu/Item.1.label
        // gives Button, Menu/Item.1 and label. A dot only before the @, as in A.b@c, is refused.
        const size_t dot = text.rfind('.');
        if (dot == std::string::npos || dot < at) {
            error = "Type@path/to/object.member";
            return false;
        }
        out.type = text.substr(0, at);
        out.path = text.substr(at + 1, dot - at - 1);
        out.member = text.substr(dot + 1);
    } else {
        // Without a path the first dot splits, so Game.state.level gives type Game and member
        // state.level.
        const size_t dot = text.find('.');
        if (dot == std::string::npos) {
            error = "Type.member";
            return false;
        }
        out.type = text.substr(0, dot);
        out.member = text.substr(dot + 1);
    }
    if (out.type.empty() || out.member.empty() || (at != std::string::npos && out.path.empty())) {
        error = "Type.member or Type@path/to/object.member";
        return false;
    }
    return true;
}

// On failure error holds the reason and the line, counted from 1 with blank and comment lines
// included. An empty source is no error: it gives a script with no commands.
std::optional<Script> Script::parse(const std::string& source, ParseError& error) {
    Script script;
    std::istringstream in(source);
    std::string line;
    int number = 0;
    bool sawScene = false;
    double framerate = 60;  // followed through the script, so `run` is checked in frames
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> words;
        std::string why;
        if (!tokenize(line, words, why)) {
            error = {number, why};
            return std::nullopt;
        }
        if (words.empty()) continue;
        Command cmd;
        cmd.line = number;
        cmd.text = line;
        cmd.name = words[0];
        cmd.args.assign(words.begin() + 1, words.end());
        const Shape* shape = nullptr;
        for (auto& s : shapes())
            if (cmd.name == s.name) shape = &s;
        if (!shape) {
            error = {number, "unknown command '" + printable(cmd.name) + "'"};
            return std::nullopt;
        }
        const bool rest = !shape->required.empty() && shape->required.back() == Arg::Rest;
        // Joining brings the count back to the one argument the shape asks for. Runs of spaces
        // shrink to one, so text that needs them must be quoted.
        if (rest && cmd.args.size() > 1) {
            // Unquoted text with spaces: the words, joined by single spaces.
            std::string joined;
            for (auto& a : cmd.args) joined += (joined.empty() ? "" : " ") + a;
            cmd.args = {joined};
        }
        const size_t min = shape->required.size();
        const size_t max = shape->variadic ? SIZE_MAX : min + shape->optional.size();
        if (cmd.args.size() < min || cmd.args.size() > max) {
            error = {number, "usage: " + std::string(shape->usage)};
            return std::nullopt;
        }
        cmd.numbers.resize(cmd.args.size());
        for (size_t i = 0; i < cmd.args.size(); ++i) {
            // For screen 800 600 160 the third argument, i = 2, takes optional[0], PosFloat. Only
            // a variadic command has arguments beyond both lists, and those are Text.
            const Arg kind = i < min ? shape->required[i] : i - min < shape->optional.size() ? shape->optional[i - min] : Arg::Text;
            std::string want;
            if (!checkArg(kind, cmd.args[i], cmd.numbers[i], want)) {
                error = {number, "argument " + std::to_string(i + 1) + " of " + cmd.name + " must be " + want + ", got '" +
                                     printable(cmd.args[i]) + "' (usage: " + shape->usage + ")"};
                return std::nullopt;
            }
        }
        if (cmd.name == "framerate") framerate = cmd.real(0);
        if (cmd.name == "frames") cmd.frames = cmd.integer(0);
        if (cmd.name == "tap") cmd.frames = 1;
        if (cmd.name == "run") {
            // At 60 a second run 2.5 is 150 frames, and run 0.005 rounds 0.3 down to 0; after
            // framerate 30, run 2.5 is 75. The limit is tested on the double, because casting a
            // value too large for the integer would be undefined.
            const double frames = std::round(cmd.real(0) * framerate);
            if (frames > static_cast<double>(kMaxFrames)) {
                error = {number, "run " + cmd.args[0] + " is " + fmtFrames(frames) + " frames at " + fmtFrames(framerate) +
                                     " a second, more than the 2147483647 one command may run"};
                return std::nullopt;
            }
            cmd.frames = static_cast<std::int64_t>(frames);
        }
        if (cmd.name == "expect-log" || cmd.name == "expect-no-log") {
            // Written as "", an empty TEXT gets past the count check, so it is caught here.
            if (cmd.args[0].empty()) {
                error = {number, cmd.name + " needs a non-empty TEXT"};
                return std::nullopt;
            }
        }
        // framerate is not among these, so it may change after a scene has opened, and later run
        // lines are counted at the new rate.
        const bool setup = cmd.name == "screen" || cmd.name == "language" || cmd.name == "seed" || cmd.name == "prefs";
        if (setup && sawScene) {
            error = {number, cmd.name + " is set-up: it must come before the first scene"};
            return std::nullopt;
        }
        sawScene = sawScene || cmd.name == "scene";
        script.commands_.push_back(std::move(cmd));
    }
    return script;
}

// Makes script text fit for an error message: control bytes other than tab become \x and two hex
// digits, so a carriage return shows as \x0D. Bytes from 0x80 up pass, which keeps UTF-8 text such
// as Korean readable.
std::string Script::printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // char may be signed, and a byte of UTF-8 text would then be negative and test as below
        // 0x20.
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// source is assigned only on success, and an empty file counts as one.
bool Script::readFile(const std::filesystem::path& file, std::string& source, std::string& error) {
    std::error_code ec;
    // The error_code form does not throw; a status that cannot be read for another reason falls
    // through to the open below, which reports it.
    const auto type = std::filesystem::status(file, ec).type();
    if (type == std::filesystem::file_type::not_found) {
        error = "no such file";
        return false;
    }
    // A folder opens as a stream and reads as nothing, which would pass as an empty script.
    if (type == std::filesystem::file_type::directory) {
        error = "is a folder, not a script";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open it";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        error = "cannot read it";
        return false;
    }
    source = ss.str();
    return true;
}

}  // namespace script
