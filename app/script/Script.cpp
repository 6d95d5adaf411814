#include "app/script/Script.hpp"

#include <charconv>
#include <cmath>
#include <sstream>

namespace script {

bool tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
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

bool isNumber(const std::string& s, bool integer, bool allowNegative) {
    if (s.empty()) return false;
    double d;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    if (*b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, d);
    if (ec != std::errc() || p != e || !std::isfinite(d)) return false;
    if (integer && d != std::floor(d)) return false;
    if (!allowNegative && d < 0) return false;
    return true;
}

enum class Arg { Text, Int, NonNegInt, Float, NonNegFloat, PosFloat, PosInt, Target, Phase, Back, Rest };

struct Shape {
    const char* name;
    std::vector<Arg> required;
    std::vector<Arg> optional;
    bool variadic = false;  // further arguments are free text (call's arguments)
    const char* usage;
};

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> s = {
        {"screen", {Arg::PosInt, Arg::PosInt}, {Arg::PosFloat}, false, "screen W H [DPI]"},
        {"language", {Arg::Text}, {}, false, "language NAME"},
        {"seed", {Arg::NonNegInt}, {}, false, "seed N"},
        {"prefs", {Arg::Text}, {}, false, "prefs memory | prefs PATH"},
        {"framerate", {Arg::PosFloat}, {}, false, "framerate F"},
        {"scene", {Arg::Text}, {}, false, "scene NAME"},
        {"run", {Arg::NonNegFloat}, {}, false, "run SECONDS"},
        {"frames", {Arg::NonNegInt}, {}, false, "frames N"},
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
        {"expect-prefs", {Arg::Text, Arg::Text}, {}, false, "expect-prefs KEY VALUE | expect-prefs KEY absent"},
        {"screenshot", {Arg::Text}, {}, false, "screenshot NAME"},
        {"expect-on-screen", {Arg::Text}, {}, false, "expect-on-screen path/to/object"},
        {"expect-layout", {}, {}, false, "expect-layout"},
        {"story", {Arg::Text}, {}, false, "story NAME"},
    };
    return s;
}

bool checkArg(Arg kind, const std::string& a, std::string& why) {
    switch (kind) {
        case Arg::Text:
        case Arg::Rest: return true;
        case Arg::Int: why = "an integer"; return isNumber(a, true, true);
        case Arg::NonNegInt: why = "a whole number of at least 0"; return isNumber(a, true, false);
        case Arg::PosInt: why = "a whole number above 0"; return isNumber(a, true, false) && std::stod(a) > 0;
        case Arg::Float: why = "a number"; return isNumber(a, false, true);
        case Arg::NonNegFloat: why = "a number of at least 0"; return isNumber(a, false, false);
        case Arg::PosFloat: why = "a number above 0"; return isNumber(a, false, false) && std::stod(a) > 0;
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
        const size_t dot = text.rfind('.');
        if (dot == std::string::npos || dot < at) {
            error = "Type@path/to/object.member";
            return false;
        }
        out.type = text.substr(0, at);
        out.path = text.substr(at + 1, dot - at - 1);
        out.member = text.substr(dot + 1);
    } else {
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

std::optional<Script> Script::parse(const std::string& source, ParseError& error) {
    Script script;
    std::istringstream in(source);
    std::string line;
    int number = 0;
    bool sawScene = false;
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
            error = {number, "unknown command '" + cmd.name + "'"};
            return std::nullopt;
        }
        const bool rest = !shape->required.empty() && shape->required.back() == Arg::Rest;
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
        for (size_t i = 0; i < cmd.args.size(); ++i) {
            const Arg kind = i < min ? shape->required[i] : i - min < shape->optional.size() ? shape->optional[i - min] : Arg::Text;
            std::string want;
            if (!checkArg(kind, cmd.args[i], want)) {
                error = {number, "argument " + std::to_string(i + 1) + " of " + cmd.name + " must be " + want + ", got '" +
                                     cmd.args[i] + "' (usage: " + shape->usage + ")"};
                return std::nullopt;
            }
        }
        if (cmd.name == "expect-log" || cmd.name == "expect-no-log") {
            if (cmd.args[0].empty()) {
                error = {number, cmd.name + " needs a non-empty TEXT"};
                return std::nullopt;
            }
        }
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

}  // namespace script
