/*
 * Converts between Values and typed fields through specialisations picked at compile time. A
 * decode returns true, or false with the reason in err; the number, vector, colour and list
 * decoders assign out only after everything has been checked. Simple types need nothing but the
 * Value, while objects, components, assets and templates are looked up through the DecodeContext.
 * Lists hand each element to the element type's codec, and component references first go through
 * the object codec. Reference codecs also offer remap, which points a field at the counterpart
 * that a RemapContext gives for its object.
 */
#pragma once
// How each field type is read from a Value (scene files, script arguments), written back (get), and
// compared (expect). One specialisation per type; containers and references compose.

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"
#include "engine/reflect/EnumNames.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/reflect/Value.hpp"
#include "engine/scene/Asset.hpp"
#include "engine/scene/Prefab.hpp"

namespace engine {

// Declared but not defined, so using a field type without a specialisation is a compile error. The
// second parameter exists for enable_if, which lets one specialisation cover a whole family of
// types.
template <typename T, typename = void>
struct Codec;

namespace codec {
// Absolute and inclusive, applied to each component on its own: 1 and 1.00005 are equal, 1 and
// 1.001 are not. It does not grow with the values; above 1024 neighbouring floats are at least
// 0.00012 apart, so there only identical floats compare equal.
inline constexpr double kFloatTolerance = 0.0001;

bool parseNumber(const Value& v, double& out);  // a number, or a string holding one
bool parseBool(const Value& v, bool& out);      // a bool, or "true" / "false"
// Numbers of a vector: an array, an {"x":..} object, or a string "1, 2, 3" / "(1, 2, 3)".
bool parseFloats(const Value& v, float* out, int count, int minCount);
std::string expected(const char* what, const Value& got);
std::string typeNameOf(const std::type_info& t);
}  // namespace codec

template <>
struct Codec<bool> {
    static constexpr const char* name = "bool";
    static bool decode(const Value& v, bool& out, DecodeContext&, std::string& err) {
        if (codec::parseBool(v, out)) return true;
        err = codec::expected("true or false", v);
        return false;
    }
    static Value encode(bool b) { return b; }
    static bool equal(bool a, bool b) { return a == b; }
};

// bool counts as an integral type, so it is excluded here to keep Codec<bool> from being ambiguous
// in meaning with a number. Whole numbers in strings are accepted too, since parseNumber reads
// them: "5" and 5.0 both decode to 5, while 5.5 is refused.
template <typename I>
struct Codec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static constexpr const char* name = "integer";
    static bool decode(const Value& v, I& out, DecodeContext&, std::string& err) {
        double d;
        if (!codec::parseNumber(v, d) || d != std::floor(d)) {
            err = codec::expected("an integer", v);
            return false;
        }
        // 2^digits is exact in a double, unlike the type's maximum for 64-bit types.
        const double end = std::ldexp(1.0, std::numeric_limits<I>::digits);
        const double lo = std::numeric_limits<I>::is_signed ? -end : 0.0;
        // The upper bound is exclusive. For an 8-bit unsigned type digits is 8 and end is 256, so
        // 255 passes and 256 fails; for a 32-bit signed type the range is -2147483648 up to but
        // not including 2147483648. Testing before the cast matters because converting an
        // out-of-range double to an integer is undefined behaviour.
        if (d < lo || d >= end) {
            err = "integer out of range: " + v.toText();
            return false;
        }
        out = static_cast<I>(d);
        return true;
    }
    static Value encode(I i) { return static_cast<double>(i); }
    static bool equal(I a, I b) { return a == b; }
};

template <typename F>
struct Codec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static constexpr const char* name = "number";
    static bool decode(const Value& v, F& out, DecodeContext&, std::string& err) {
        double d;
        if (!codec::parseNumber(v, d)) {
            err = codec::expected("a number", v);
            return false;
        }
        // 1e300 is a finite double but no float: it would arrive as infinity.
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max())) {
            err = "number out of range: " + v.toText();
            return false;
        }
        out = static_cast<F>(d);
        return true;
    }
    static Value encode(F f) { return static_cast<double>(f); }
    static bool equal(F a, F b) { return std::fabs(static_cast<double>(a) - static_cast<double>(b)) <= codec::kFloatTolerance; }
};

template <>
struct Codec<std::string> {
    static constexpr const char* name = "string";
    static bool decode(const Value& v, std::string& out, DecodeContext&, std::string& err) {
        if (!v.isString()) {
            err = codec::expected("a string", v);
            return false;
        }
        out = v.asString();
        return true;
    }
    static Value encode(const std::string& s) { return s; }
    static bool equal(const std::string& a, const std::string& b) { return a == b; }
};

// Shared by the vector types below, which add only their name. V needs operator[] for reading and
// writing. The count passed to parseFloats is both minimum and maximum, so a vector with a missing
// component is refused instead of being filled with 1.
template <int N, typename V>
struct VectorCodec {
    static bool decode(const Value& v, V& out, DecodeContext&, std::string& err) {
        float f[N];
        if (!codec::parseFloats(v, f, N, N)) {
            err = codec::expected(N == 2 ? "a 2-vector [x, y]" : N == 3 ? "a 3-vector [x, y, z]" : "a 4-vector", v);
            return false;
        }
        for (int i = 0; i < N; ++i) out[i] = f[i];
        return true;
    }
    static Value encode(const V& x) {
        Value::Array a;
        for (int i = 0; i < N; ++i) a.emplace_back(x[i]);
        return a;
    }
    static bool equal(const V& a, const V& b) {
        for (int i = 0; i < N; ++i)
            if (std::fabs(a[i] - b[i]) > codec::kFloatTolerance) return false;
        return true;
    }
};
template <>
struct Codec<Vec2> : VectorCodec<2, Vec2> {
    static constexpr const char* name = "2-vector";
};
template <>
struct Codec<Vec3> : VectorCodec<3, Vec3> {
    static constexpr const char* name = "3-vector";
};
template <>
struct Codec<Vec4> : VectorCodec<4, Vec4> {
    static constexpr const char* name = "4-vector";
};

template <>
struct Codec<Color> {
    static constexpr const char* name = "colour";
    // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    static bool decode(const Value& v, Color& out, DecodeContext&, std::string& err);
    // Writes four numbers even if the colour was read from hex text; decode accepts that list
    // again.
    static Value encode(const Color& c) { return Value::Array{c.r, c.g, c.b, c.a}; }
    static bool equal(const Color& a, const Color& b) {
        return std::fabs(a.r - b.r) <= codec::kFloatTolerance && std::fabs(a.g - b.g) <= codec::kFloatTolerance &&
               std::fabs(a.b - b.b) <= codec::kFloatTolerance && std::fabs(a.a - b.a) <= codec::kFloatTolerance;
    }
};

// Names are tried first, then whole numbers, including numbers held in a string. A number is
// checked against the range of the underlying type, not against the listed entries. The error text
// lists the names from EnumNames.
template <typename E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* name = "enum";
    static bool decode(const Value& v, E& out, DecodeContext&, std::string& err) {
        if (v.isString() && enumFromName(v.asString(), out)) return true;
        double d;
        if (codec::parseNumber(v, d) && d == std::floor(d)) {
            using U = std::underlying_type_t<E>;
            const double end = std::ldexp(1.0, std::numeric_limits<U>::digits);
            if (d >= (std::numeric_limits<U>::is_signed ? -end : 0.0) && d < end) {
                out = static_cast<E>(static_cast<U>(d));
                return true;
            }
        }
        std::string names;
        for (auto& [n, e] : EnumNames<E>::entries) names += (names.empty() ? "" : ", ") + std::string(n);
        err = codec::expected(("one of " + names).c_str(), v);
        return false;
    }
    static Value encode(E e) { return enumName(e); }
    static bool equal(E a, E b) { return a == b; }
};

template <typename T>
struct Codec<std::vector<T>> {
    static constexpr const char* name = "list";
    static bool decode(const Value& v, std::vector<T>& out, DecodeContext& ctx, std::string& err) {
        if (!v.isArray()) {
            err = codec::expected("a list", v);
            return false;
        }
        // Elements are decoded into a separate list, so one bad element leaves out as it was. T
        // must be default constructible for this.
        std::vector<T> items(v.asArray().size());
        for (size_t i = 0; i < items.size(); ++i) {
            std::string e;
            if (!Codec<T>::decode(v.asArray()[i], items[i], ctx, e)) {
                // Each level of nesting puts its index in front: a bad first element in the second
                // inner list reads "[1]: [0]: expected ...".
                err = "[" + std::to_string(i) + "]: " + e;
                return false;
            }
        }
        out = std::move(items);
        return true;
    }
    static Value encode(const std::vector<T>& xs) {
        Value::Array a;
        for (auto& x : xs) a.push_back(Codec<T>::encode(x));
        return a;
    }
    static bool equal(const std::vector<T>& a, const std::vector<T>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Codec<T>::equal(a[i], b[i])) return false;
        return true;
    }
    // Does nothing for element types whose codec has no remap. This codec itself has one, so lists
    // of lists of references are followed down to the references.
    static void remap(std::vector<T>& xs, const RemapContext& r) {
        if constexpr (requires(T& t) { Codec<T>::remap(t, r); })
            for (auto& x : xs) Codec<T>::remap(x, r);
    }
};

// A scene object, written in files as the id of an object of the same file (null for none).
template <>
struct Codec<Ref<Object>> {
    static constexpr const char* name = "scene object";
    static bool decode(const Value& v, Ref<Object>& out, DecodeContext& ctx, std::string& err) {
        if (v.isNull()) {
            out = nullptr;
            return true;
        }
        if (!v.isString()) {
            err = codec::expected("an object id", v);
            return false;
        }
        Object* o = nullptr;
        // Success does not guarantee an object: while a scene is only being validated, o can stay
        // null. The component codec below relies on this.
        if (!ctx.resolveObject(v.asString(), o, err)) return false;
        out = Ref<Object>(o);
        return true;
    }
    static Value encode(const Ref<Object>& r) { return r ? Value(r->path()) : Value(); }
    // Compares identity: two different objects with equal contents are not equal.
    static bool equal(const Ref<Object>& a, const Ref<Object>& b) { return a.get() == b.get(); }
    static void remap(Ref<Object>& r, const RemapContext& m) {
        if (Object* o = r.get()) r = Ref<Object>(m.remap(o));
    }
};

// A component, written as the id of the object that carries it (its first component of that type).
template <typename C>
struct Codec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr const char* name = "component";
    static bool decode(const Value& v, Ref<C>& out, DecodeContext& ctx, std::string& err) {
        Ref<Object> obj;
        if (!Codec<Ref<Object>>::decode(v, obj, ctx, err)) return false;
        // The object codec accepts only null or a string, so a value that is not a string here is
        // null and clears the reference.
        if (!v.isString()) {
            out = nullptr;
            return true;
        }
        // The registered name is preferred; a type missing from the registry falls back to its C++
        // name. The name serves both the objectWillHave query and the error texts.
        const TypeInfo* t = TypeRegistry::instance().find(typeid(C));
        const std::string typeName = t ? t->name : codec::typeNameOf(typeid(C));
        if (!obj) {  // validating: the object is not built yet
            if (!ctx.objectWillHave(v.asString(), typeName)) {
                err = "object '" + v.asString() + "' has no " + typeName;
                return false;
            }
            out = nullptr;
            return true;
        }
        C* c = obj->get<C>();
        if (!c) {
            err = "object '" + v.asString() + "' has no " + typeName;
            return false;
        }
        out = Ref<C>(c);
        return true;
    }
    static Value encode(const Ref<C>& r) { return r ? Value(r->object().path()) : Value(); }
    static bool equal(const Ref<C>& a, const Ref<C>& b) { return a.get() == b.get(); }
    // Finds the component's counterpart on the object that remap returns. If that is the same
    // object, the reference stays as it is. Otherwise the index among components of type C
    // decides: a reference to the second one on the original becomes the second one on the copy. c
    // is read before the loop, so assigning r does not disturb the comparison.
    static void remap(Ref<C>& r, const RemapContext& m) {
        C* c = r.get();
        if (!c) return;
        Object* o = m.remap(&c->object());
        if (o != &c->object()) {
            // Same position among the components of that type.
            auto originals = c->object().template getAll<C>();
            auto copies = o->template getAll<C>();
            for (size_t i = 0; i < originals.size() && i < copies.size(); ++i)
                if (originals[i] == c) r = Ref<C>(copies[i]);
        }
    }
};

// An asset, written as its name (file name without extension under content/<kind>s/).
template <typename A>
struct Codec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static constexpr const char* name = A::kKind;
    static bool decode(const Value& v, std::shared_ptr<A>& out, DecodeContext& ctx, std::string& err) {
        if (v.isNull()) {
            out = nullptr;
            return true;
        }
        if (!v.isString()) {
            err = codec::expected((std::string("a ") + A::kKind + " name").c_str(), v);
            return false;
        }
        auto asset = ctx.resolveAsset(A::kKind, v.asString(), err);
        // No text is added on failure, as resolveAsset was given err to fill.
        if (!asset) return false;
        out = std::dynamic_pointer_cast<A>(asset);
        return true;
    }
    static Value encode(const std::shared_ptr<A>& a) { return a ? Value(a->name) : Value(); }
    // Compares pointers, not names or contents, so two separately loaded assets with the same name
    // are different.
    static bool equal(const std::shared_ptr<A>& a, const std::shared_ptr<A>& b) { return a == b; }
};

// An object template, written as its name.
template <>
struct Codec<Prefab> {
    static constexpr const char* name = "object template";
    static bool decode(const Value& v, Prefab& out, DecodeContext& ctx, std::string& err) {
        if (v.isNull()) {
            // Null gives an empty template, and encode turns an empty one back into null.
            out = {};
            return true;
        }
        if (!v.isString()) {
            err = codec::expected("a template name", v);
            return false;
        }
        return ctx.resolveTemplate(v.asString(), out, err);
    }
    static Value encode(const Prefab& p) { return p ? Value(p.name) : Value(); }
    static bool equal(const Prefab& a, const Prefab& b) { return a == b; }
};

}  // namespace engine
