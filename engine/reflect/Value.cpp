/*
 * Looks up members of object values and prints a value tree as text. The printing is a recursive
 * switch on the kind, with a flag that tells it whether it is inside an array or object; that flag
 * decides whether a string gets quotes.
 */
#include "engine/reflect/Value.hpp"

#include <fmt/format.h>

#include <cmath>

namespace engine {

const Value* Value::find(std::string_view key) const {
    if (!isObject()) return nullptr;
    auto it = asObject().find(key);
    return it == asObject().end() ? nullptr : &it->second;
}

namespace {
// The finite test guards the cast, since turning NaN or infinity into an integer is undefined.
// Whole numbers below 1e15 print as integers, so 3.0 gives 3; the rest keep six significant
// digits, so 0.1234567 gives 0.123457.
std::string numberText(double n) {
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15) return fmt::format("{}", static_cast<long long>(n));
    return fmt::format("{:.6g}", n);
}

std::string text(const Value& v, bool nested) {
    switch (v.kind()) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Bool: return v.asBool() ? "true" : "false";
        case Value::Kind::Number: return numberText(v.asNumber());
        case Value::Kind::String: return nested ? "\"" + v.asString() + "\"" : v.asString();
        case Value::Kind::Array: {
            std::string s = "(";
            for (size_t i = 0; i < v.asArray().size(); ++i) {
                if (i) s += ", ";
                s += text(v.asArray()[i], true);
            }
            return s + ")";
        }
        case Value::Kind::Object: {
            std::string s = "{";
            bool first = true;
            for (auto& [k, m] : v.asObject()) {
                if (!first) s += ", ";
                first = false;
                // Keys stay bare and come in the map's sorted order, as in {a: 1, b: "x"}.
                s += k + ": " + text(m, true);
            }
            return s + "}";
        }
    }
    return {};
}
}  // namespace

std::string Value::toText() const { return text(*this, false); }

const char* Value::kindName(Kind k) {
    switch (k) {
        case Kind::Null: return "null";
        case Kind::Bool: return "a bool";
        case Kind::Number: return "a number";
        case Kind::String: return "a string";
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
    }
    return "?";
}

}  // namespace engine
