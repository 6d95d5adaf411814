/*
 * Turns loosely typed Values into numbers, booleans, groups of floats and colours, and builds the
 * text that explains a refusal. All text goes through one strict number parser, so a lone number
 * in a string and a number inside "1, 2, 3" obey the same rules. The parse functions only answer
 * true or false; the codecs that call them put the reason in err. Nothing here keeps state between
 * calls.
 */
#include "engine/reflect/Codec.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace engine::codec {

namespace {
// The whole text must be one finite number: "12px" fails because ptr stops before end, and "inf"
// or "nan", which from_chars accepts, fail the isfinite test. from_chars takes no leading plus, so
// it is skipped by hand. Use out only when this returns true.
bool parseNumberText(std::string_view s, double& out) {
    if (s.empty()) return false;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (*begin == '+') {
        ++begin;
        if (begin != end && *begin == '-') return false;  // one sign only
    }
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}
// Vectors and colours hold floats; a double beyond a float's range would arrive as infinity.
bool fitsFloat(double d) { return std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()); }
}  // namespace

bool parseNumber(const Value& v, double& out) {
    if (v.isNumber()) {
        out = v.asNumber();
        return std::isfinite(out);
    }
    return v.isString() && parseNumberText(v.asString(), out);
}

bool parseBool(const Value& v, bool& out) {
    if (v.isBool()) {
        out = v.asBool();
        return true;
    }
    if (v.isString() && (v.asString() == "true" || v.asString() == "false")) {
        out = v.asString() == "true";
        return true;
    }
    return false;
}

// Collects doubles first and writes out only once the count fits, so a refusal leaves out
// untouched. Slots between minCount and count are filled with 1: a colour given as [1, 0, 0] gets
// alpha 1.
bool parseFloats(const Value& v, float* out, int count, int minCount) {
    std::vector<double> nums;
    if (v.isArray()) {
        for (auto& e : v.asArray()) {
            double d;
            if (!parseNumber(e, d) || !fitsFloat(d)) return false;
            nums.push_back(d);
        }
    } else if (v.isObject()) {
        static const char* keys[] = {"x", "y", "z", "w"};
        for (int i = 0; i < count; ++i) {
            const Value* m = v.find(keys[i]);
            double d;
            if (!m || !parseNumber(*m, d)) break;
            if (!fitsFloat(d)) return false;
            nums.push_back(d);
        }
    } else if (v.isString()) {
        std::string s = v.asString();
        // Brackets and commas become spaces, so "(1, 2)" leaves the tokens "1" and "2" for the
        // loop below.
        for (char& c : s)
            if (c == '(' || c == ')' || c == '[' || c == ']' || c == ',') c = ' ';
        size_t pos = 0;
        while (pos < s.size()) {
            while (pos < s.size() && s[pos] == ' ') ++pos;
            if (pos >= s.size()) break;
            size_t end = s.find(' ', pos);
            if (end == std::string::npos) end = s.size();
            double d;
            if (!parseNumberText(std::string_view(s).substr(pos, end - pos), d) || !fitsFloat(d)) return false;
            nums.push_back(d);
            pos = end;
        }
    } else {
        return false;
    }
    if (static_cast<int>(nums.size()) < minCount || static_cast<int>(nums.size()) > count) return false;
    for (int i = 0; i < count; ++i) out[i] = i < static_cast<int>(nums.size()) ? static_cast<float>(nums[i]) : 1.0f;
    return true;
}

std::string expected(const char* what, const Value& got) {
    return std::string("expected ") + what + ", got " + Value::kindName(got.kind()) +
           (got.isString() || got.isNumber() ? " " + got.toText() : "");
}

// __cxa_demangle hands back a malloc'ed buffer, so it is copied and then released with free. If
// demangling fails, the raw type name is returned.
std::string typeNameOf(const std::type_info& t) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : t.name();
    std::free(demangled);
    return out;
}

}  // namespace engine::codec

namespace engine {

bool Codec<Color>::decode(const Value& v, Color& out, DecodeContext&, std::string& err) {
    if (v.isString() && !v.asString().empty() && v.asString()[0] == '#') {
        const std::string& s = v.asString();
        if (s.size() != 7 && s.size() != 9) {
            err = "expected #RRGGBB or #RRGGBBAA, got " + s;
            return false;
        }
        float c[4] = {1, 1, 1, 1};
        // Takes two digits per channel from index 1: "#FF8000" gives 255, 128 and 0, so about 1,
        // 0.502 and 0. Seven characters end the loop after three channels, leaving alpha at 1.
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            unsigned byte = 0;
            auto [p, ec] = std::from_chars(s.data() + 1 + i * 2, s.data() + 3 + i * 2, byte, 16);
            if (ec != std::errc() || p != s.data() + 3 + i * 2) {
                err = "bad hex colour " + s;
                return false;
            }
            c[i] = static_cast<float>(byte) / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    float f[4];
    if (!codec::parseFloats(v, f, 4, 3)) {
        err = codec::expected("a colour [r, g, b, a]", v);
        return false;
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace engine
