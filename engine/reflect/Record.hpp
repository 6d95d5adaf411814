#pragma once
// Records: small plain structs that scene fields hold in lists, written in files as one JSON object
// per record, a key per member:
//
//   // SecondStepArray_AudioSource.hpp, after the struct:
//   HANGUL_RECORD_TYPE(SecondStepArray_AudioSource);
//   // SecondStepArray_AudioSource.cpp:
//   HANGUL_RECORD(SecondStepArray_AudioSource, field("sound", &SecondStepArray_AudioSource::sound));
//
// A scene field `std::vector<SecondStepArray_AudioSource>` then reads `[{"sound": ["a", "b"]}, ...]`.
// A key the record does not list is an error naming it; a key left out keeps the member's default.
// Records compare member by member, and references inside them follow a copied tree like any other
// field. The header only declares the codec, so what includes a record's header does not compile
// its members' codecs again. T is a plain class name at global scope (the source-side macro builds
// an identifier from it).

#include <string>
#include <tuple>
#include <utility>

#include "engine/reflect/Codec.hpp"

namespace engine {

namespace record {

template <typename T, typename M>
struct Field {
    const char* name;
    M T::*member;
};

template <typename T, typename M>
constexpr Field<T, M> field(const char* name, M T::*member) {
    return {name, member};
}

}  // namespace record

template <typename T, typename... M>
class RecordCodec {
public:
    constexpr explicit RecordCodec(record::Field<T, M>... fields) : fields_(fields...) {}

    bool decode(const Value& v, T& out, DecodeContext& ctx, std::string& err) const {
        if (!v.isObject()) {
            err = codec::expected("an object", v);
            return false;
        }
        T value{};
        for (const auto& [key, member] : v.asObject()) {
            bool known = false;
            bool ok = true;
            std::apply([&](const auto&... f) { ((ok = ok && decodeMember(f, key, member, value, known, ctx, err)), ...); },
                       fields_);
            if (!ok) return false;
            if (!known) {
                err = "unknown key '" + key + "'";
                return false;
            }
        }
        out = std::move(value);
        return true;
    }

    Value encode(const T& x) const {
        Value::Object o;
        std::apply([&](const auto&... f) { (encodeMember(f, x, o), ...); }, fields_);
        return o;
    }

    bool equal(const T& a, const T& b) const {
        return std::apply([&](const auto&... f) { return (equalMember(f, a, b) && ...); }, fields_);
    }

    void remap(T& x, const RemapContext& r) const {
        std::apply([&](const auto&... f) { (remapMember(f, x, r), ...); }, fields_);
    }

private:
    template <typename MM>
    static bool decodeMember(const record::Field<T, MM>& f, const std::string& key, const Value& v, T& value, bool& known,
                             DecodeContext& ctx, std::string& err) {
        if (known || key != f.name) return true;
        known = true;
        std::string e;
        if (Codec<MM>::decode(v, value.*f.member, ctx, e)) return true;
        err = key + ": " + e;
        return false;
    }

    template <typename MM>
    static void encodeMember(const record::Field<T, MM>& f, const T& x, Value::Object& o) {
        o.emplace(f.name, Codec<MM>::encode(x.*f.member));
    }

    template <typename MM>
    static bool equalMember(const record::Field<T, MM>& f, const T& a, const T& b) {
        return Codec<MM>::equal(a.*f.member, b.*f.member);
    }

    template <typename MM>
    static void remapMember(const record::Field<T, MM>& f, T& x, const RemapContext& r) {
        if constexpr (requires(MM& m) { Codec<MM>::remap(m, r); }) Codec<MM>::remap(x.*f.member, r);
    }

    std::tuple<record::Field<T, M>...> fields_;
};

template <typename T, typename... M>
constexpr RecordCodec<T, M...> makeRecordCodec(record::Field<T, M>... fields) {
    return RecordCodec<T, M...>(fields...);
}

}  // namespace engine

// In the record's header, at global scope after the struct: declares its codec.
#define HANGUL_RECORD_TYPE(T)                                                                          \
    template <>                                                                                        \
    struct engine::Codec<T> {                                                                          \
        static constexpr const char* name = #T;                                                        \
        static bool decode(const ::engine::Value& v, T& out, ::engine::DecodeContext& ctx, ::std::string& err); \
        static ::engine::Value encode(const T& x);                                                     \
        static bool equal(const T& a, const T& b);                                                     \
        static void remap(T& x, const ::engine::RemapContext& r);                                      \
    }

// In the record's source file: its members, each `field("key", &T::member)`.
#define HANGUL_RECORD(T, ...)                                                                          \
    namespace {                                                                                        \
    constexpr auto hangulRecord_##T = [] {                                                             \
        using ::engine::record::field;                                                                 \
        return ::engine::makeRecordCodec(__VA_ARGS__);                                                 \
    }();                                                                                               \
    }                                                                                                  \
    bool engine::Codec<T>::decode(const ::engine::Value& v, T& out, ::engine::DecodeContext& ctx, ::std::string& err) { \
        return hangulRecord_##T.decode(v, out, ctx, err);                                              \
    }                                                                                                  \
    ::engine::Value engine::Codec<T>::encode(const T& x) { return hangulRecord_##T.encode(x); }        \
    bool engine::Codec<T>::equal(const T& a, const T& b) { return hangulRecord_##T.equal(a, b); }      \
    void engine::Codec<T>::remap(T& x, const ::engine::RemapContext& r) { hangulRecord_##T.remap(x, r); } \
    static_assert(true)
