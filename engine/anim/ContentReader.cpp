/*
 * Checks animation JSON piece by piece and keeps the place and reason of a fault. Text goes
 * through readFile, then parse, whose failures land in the caller's `error`; the value readers
 * then walk the parsed tree and record theirs in failPath and failReason, which message turns into
 * one line. The caller builds the JSON path as it descends and has to stop at the first false,
 * since a later fault overwrites the one recorded.
 */
#include "engine/anim/ContentReader.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

namespace {
// Counts open brackets in the raw text, so no tree is built. With a limit of 2, "[[1]]" passes and
// "[[[" is refused at its third bracket.
bool nestedDeeperThan(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char ch : text) {
        if (inString) {
            // Brackets inside strings are not nesting, and an escaped quote does not end a string:
            // without this state, "\"[" would be counted as depth.
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            if (++depth > limit) return true;
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return false;
}
}  // namespace

// Always false, so that a reader can record a fault and leave in one statement.
bool ContentReader::fail(const std::string& path, std::string reason) {
    failPath = path;
    failReason = std::move(reason);
    return false;
}

// Refuses unknown keys but does not ask for the allowed ones; a required key is checked where it
// is read, as event does.
bool ContentReader::keys(const json& j, const std::string& path, std::initializer_list<const char*> allowed) {
    if (!j.is_object()) return fail(path, "expected an object");
    for (auto& [k, v] : j.items()) {
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; }))
            return fail(path + "/" + k, "unknown key");
    }
    return true;
}

bool ContentReader::string(const json& j, const std::string& path, std::string& out) {
    if (!j.is_string()) return fail(path, "expected a string");
    // Written before the check, so `out` may hold a refused value after false; number does the
    // same.
    out = j.get<std::string>();
    if (out.empty()) return fail(path, "must not be empty");
    return true;
}

bool ContentReader::number(const json& j, const std::string& path, double& out) {
    if (!j.is_number()) return fail(path, "expected a number");
    out = j.get<double>();
    if (!std::isfinite(out)) return fail(path, "expected a finite number");
    return true;
}

bool ContentReader::length(const json& j, const std::string& path, double& out) {
    if (!number(j, path, out)) return false;
    // Both ends are allowed: 0.001 and 3600 pass.
    if (!(out >= kMinLength && out <= kMaxLength))
        return fail(path, "must be from " + Value(kMinLength).toText() + " to " + Value(kMaxLength).toText() + " s");
    return true;
}

bool ContentReader::integer(const json& j, const std::string& path, double& out) {
    if (!number(j, path, out)) return false;
    // 2.0 counts as an integer and 2.5 does not. The range check means the double can be cast to
    // int without overflow.
    if (out != std::floor(out) || out < std::numeric_limits<int>::min() ||
        out > std::numeric_limits<int>::max())
        return fail(path, "expected an integer");
    return true;
}

bool ContentReader::boolean(const json& j, const std::string& path, bool& out) {
    if (!j.is_boolean()) return fail(path, "expected true or false");
    out = j.get<bool>();
    return true;
}

// `length` must be settled first, because an event's time is checked against it; a time equal to
// the length is allowed.
bool ContentReader::event(const json& e, const std::string& ep, double length, KeyedEvent& out) {
    if (!keys(e, ep, {"time", "op", "arg"})) return false;
    auto time = e.find("time");
    if (time == e.end()) return fail(ep + "/time", "missing");
    if (!number(*time, ep + "/time", out.time)) return false;
    if (out.time < 0 || out.time > length)
        return fail(ep + "/time", "outside the state (0 to " + Value(length).toText() + " s)");
    auto op = e.find("op");
    if (op == e.end()) return fail(ep + "/op", "missing");
    if (!string(*op, ep + "/op", out.op)) return false;
    // Without "arg", out.arg stays as the caller passed it, so hand in a fresh KeyedEvent. An
    // explicit null is refused.
    if (auto arg = e.find("arg"); arg != e.end()) {
        if (arg->is_string())
            out.arg = arg->get<std::string>();
        else if (arg->is_boolean())
            out.arg = arg->get<bool>();
        else if (arg->is_number())
            out.arg = arg->get<double>();
        else
            return fail(ep + "/arg", "expected a string, number or bool");
    }
    return true;
}

std::string ContentReader::message(const std::string& where) const {
    // An empty path is the root, shown as "/".
    return where + ": " + (failPath.empty() ? "/" : failPath) + ": " + failReason;
}

std::optional<std::string> ContentReader::readFile(const std::filesystem::path& file, size_t maxBytes,
                                                   std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // A failed size query is not reported here; the open below decides whether the file can be
    // read.
    if (!ec && size > maxBytes) {
        error = file.string() + ": file too large (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<nlohmann::json> ContentReader::parse(const std::string& text, const std::string& where,
                                                   size_t maxBytes, int maxDepth, std::string& error) {
    // Checked here as well, since the text need not have come from readFile.
    if (text.size() > maxBytes) {
        error = where + ": file too large (" + std::to_string(text.size()) + " bytes)";
        return std::nullopt;
    }
    if (nestedDeeperThan(text, maxDepth)) {
        error = where + ": nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    // With exceptions off, bad input gives a discarded value instead of a throw.
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        error = where + ": not valid JSON";
        return std::nullopt;
    }
    return root;
}

}  // namespace engine
