#pragma once
// A small tree of plain values (null, bool, number, string, array, object). Scene files are turned
// into Values before fields are set, and script arguments arrive as string Values; every field codec
// reads and writes this one shape, so no component source needs the JSON library.

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value {
public:
    using Array = std::vector<Value>;
    using Object = std::map<std::string, Value, std::less<>>;
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(long n) : v_(static_cast<double>(n)) {}
    Value(long long n) : v_(static_cast<double>(n)) {}
    Value(double n) : v_(n) {}
    Value(float n) : v_(static_cast<double>(n)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(Array a) : v_(std::move(a)) {}
    Value(Object o) : v_(std::move(o)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    bool asBool() const { return std::get<bool>(v_); }
    double asNumber() const { return std::get<double>(v_); }
    const std::string& asString() const { return std::get<std::string>(v_); }
    const Array& asArray() const { return std::get<Array>(v_); }
    const Object& asObject() const { return std::get<Object>(v_); }
    Array& asArray() { return std::get<Array>(v_); }
    Object& asObject() { return std::get<Object>(v_); }

    // Member of an object, or nullptr.
    const Value* find(std::string_view key) const;

    // Compact text: numbers without trailing zeros, strings bare at the top level, arrays as
    // "(a, b, c)". Used for `get` and for messages.
    std::string toText() const;

    static const char* kindName(Kind k);

private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> v_;
};

}  // namespace engine
