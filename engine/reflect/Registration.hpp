/*
 * Turns pointers to a type's members and functions into type-erased entries of a registry, which
 * callers then use by name with `Value` arguments and a `Component*`. A static bool made by the
 * macro builds a `TypeBuilder` during static initialisation; its constructor adds the registry
 * entry, and the registration body then appends fields, bases and operations to it. The stored
 * lambdas capture the member or function pointer, never the builder, so they outlive it. Values
 * cross the boundary through `Codec<M>`, so each registered member, parameter and non-void result
 * other than a `Sequence` needs a codec.
 */
#pragma once
// Registering a type is a few declarative lines in its own source file:
//
//   HANGUL_REGISTER(LoadingCtrl) {
//       type.field("objsLoading", &LoadingCtrl::objsLoading)
//           .field("viewTime_LoadingAni", &LoadingCtrl::viewTime_LoadingAni)
//           .op("IsActive", engine::overload<bool>(&LoadingCtrl::IsActive))
//           .op("IsActive", engine::overload<bool, std::string>(&LoadingCtrl::IsActive));
//   }
//
// Static classes register static members the same way (`field` with a pointer to a static member,
// `op` with a plain function). Defaults are whatever the constructor gives.

#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/Component.hpp"
#include "engine/reflect/Codec.hpp"
#include "engine/reflect/TypeInfo.hpp"

namespace engine {

// Picks one overload of an operation by its parameter types.
template <typename... A>
struct Overload {
    // `A...` is fixed by the caller while `C` and `R` are deduced, so only an overload with
    // exactly these parameter types matches. A `const std::string&` parameter has to be spelled
    // that way; `std::string` would not select it.
    template <typename C, typename R>
    constexpr auto operator()(R (C::*fn)(A...)) const {
        return fn;
    }
    template <typename C, typename R>
    constexpr auto operator()(R (C::*fn)(A...) const) const {
        return fn;
    }
    template <typename R>
    constexpr auto operator()(R (*fn)(A...)) const {
        return fn;
    }
};
template <typename... A>
inline constexpr Overload<A...> overload{};

template <typename T>
class TypeBuilder {
public:
    // A type not derived from `Component` is marked static and gets neither hooks nor a factory. A
    // component that is abstract or has no accessible default constructor still registers, but
    // without a factory.
    explicit TypeBuilder(const char* name) : info_(TypeRegistry::instance().add(name, typeid(T))) {
        if constexpr (std::is_base_of_v<Component, T>) {
            info_.hooks = &hooksOf<T>();
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                info_.factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        } else {
            info_.isStatic = true;
        }
    }

    template <typename F>
    TypeBuilder& apply(F&& f) {
        f(*this);
        return *this;
    }

    // This type has every field and operation that base B registers.
    template <typename B>
    TypeBuilder& base() {
        // Only the type's identity is stored and `B` is not looked up here, so the two source
        // files may register in either order.
        static_assert(std::is_base_of_v<B, T>);
        info_.bases.push_back(typeid(B));
        return *this;
    }

    // A member of T or of one of its bases: a component base, or a plain struct T is built on (a
    // game's rules), whose members are then T's fields.
    template <typename C, typename M>
    TypeBuilder& field(const char* name, M C::*member) {
        // `C` is the class that declares the member, deduced from the pointer. It may be a plain
        // struct unrelated to `Component`, which is why the lambdas below cast `self` to `T` and
        // not to `C`. That cast is unchecked: `self` must really be a `T`.
        static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<Component, T>);
        FieldInfo f;
        f.name = name;
        f.typeName = Codec<M>::name;
        f.set = [member](Component* self, const Value& v, DecodeContext& ctx, std::string& err) {
            // Decoding into a temporary leaves the member as it was when the value is rejected
            // halfway.
            M tmp{};
            if (!Codec<M>::decode(v, tmp, ctx, err)) return false;
            static_cast<T*>(self)->*member = std::move(tmp);
            return true;
        };
        f.get = [member](const Component* self) { return Codec<M>::encode(static_cast<const T*>(self)->*member); };
        // The return value says whether `v` could be decoded; the answer itself is in `eq`, which
        // is left untouched on false.
        f.equals = [member](const Component* self, const Value& v, DecodeContext& ctx, bool& eq, std::string& err) {
            M tmp{};
            if (!Codec<M>::decode(v, tmp, ctx, err)) return false;
            eq = Codec<M>::equal(static_cast<const T*>(self)->*member, tmp);
            return true;
        };
        f.copy = [member](Component* dst, const Component* src, const RemapContext& remap) {
            M value = static_cast<const T*>(src)->*member;
            // A codec without `remap` gets a plain copy. The remapping works on the local copy, so
            // the source component keeps its own references.
            if constexpr (requires(M& m) { Codec<M>::remap(m, remap); }) Codec<M>::remap(value, remap);
            static_cast<T*>(dst)->*member = std::move(value);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // Chosen when the pointer is an ordinary one, as `&T::member` is for a static member. The
    // component argument is ignored throughout.
    template <typename M>
    TypeBuilder& field(const char* name, M* staticMember) {
        FieldInfo f;
        f.name = name;
        f.typeName = Codec<M>::name;
        f.set = [staticMember](Component*, const Value& v, DecodeContext& ctx, std::string& err) {
            M tmp{};
            if (!Codec<M>::decode(v, tmp, ctx, err)) return false;
            *staticMember = std::move(tmp);
            return true;
        };
        f.get = [staticMember](const Component*) { return Codec<M>::encode(*staticMember); };
        f.equals = [staticMember](const Component*, const Value& v, DecodeContext& ctx, bool& eq, std::string& err) {
            M tmp{};
            if (!Codec<M>::decode(v, tmp, ctx, err)) return false;
            eq = Codec<M>::equal(*staticMember, tmp);
            return true;
        };
        // Both components share the one variable, so there is nothing to copy.
        f.copy = [](Component*, const Component*, const RemapContext&) {};
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A read-only value computed by a static function (a property without a setter).
    template <typename R>
    TypeBuilder& property(const char* name, R (*getter)()) {
        using M = std::decay_t<R>;
        FieldInfo f;
        f.name = name;
        f.typeName = Codec<M>::name;
        // The name is copied into the lambda because the message is built long after registration.
        f.set = [name = std::string(name)](Component*, const Value&, DecodeContext&, std::string& err) {
            err = name + " is read-only";
            return false;
        };
        f.get = [getter](const Component*) { return Codec<M>::encode(getter()); };
        // Calls the getter anew for each comparison.
        f.equals = [getter](const Component*, const Value& v, DecodeContext& ctx, bool& eq, std::string& err) {
            M tmp{};
            if (!Codec<M>::decode(v, tmp, ctx, err)) return false;
            eq = Codec<M>::equal(getter(), tmp);
            return true;
        };
        f.copy = [](Component*, const Component*, const RemapContext&) {};
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <typename C, typename R, typename... A>
    TypeBuilder& op(const char* name, R (C::*fn)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        // The arguments arrive as lvalues of decoded copies, so a function taking a non-const
        // reference compiles, and what it writes there is dropped after the call. Unlike in
        // `field`, the cast goes straight to `C`, so `C` must be related to `Component` by
        // inheritance.
        addOp<R, A...>(name, [fn](Component* self, std::decay_t<A>&... args) -> R {
            return (static_cast<C*>(self)->*fn)(args...);
        });
        return *this;
    }

    template <typename C, typename R, typename... A>
    TypeBuilder& op(const char* name, R (C::*fn)(A...) const) {
        static_assert(std::is_base_of_v<C, T>);
        addOp<R, A...>(name, [fn](Component* self, std::decay_t<A>&... args) -> R {
            return (static_cast<const C*>(self)->*fn)(args...);
        });
        return *this;
    }

    template <typename R, typename... A>
    TypeBuilder& op(const char* name, R (*fn)(A...)) {
        addOp<R, A...>(name, [fn](Component*, std::decay_t<A>&... args) -> R { return fn(args...); });
        return *this;
    }

private:
    // Wraps all three kinds of `op` in one calling convention: check the count, decode every
    // argument, invoke, encode the result.
    template <typename R, typename... A, typename Invoke>
    void addOp(const char* name, Invoke invoke) {
        OpInfo o;
        o.name = name;
        o.paramTypes = {std::string(Codec<std::decay_t<A>>::name)...};
        o.call = [invoke, opName = std::string(name)](Component* self, std::span<const Value> args, DecodeContext& ctx, Value& result, std::string& err) {
            // Must precede decoding, which indexes `args` without a bounds check. C++ default
            // arguments do not count: a two-parameter function called with one value gives
            // "expects 2 argument(s), got 1".
            if (args.size() != sizeof...(A)) {
                err = "expects " + std::to_string(sizeof...(A)) + " argument(s), got " + std::to_string(args.size());
                return false;
            }
            std::tuple<std::decay_t<A>...> values{};
            // All arguments are decoded before the call, so a bad one means the operation does not
            // run at all.
            bool ok = decodeAll(args, values, ctx, err, std::index_sequence_for<A...>{});
            if (!ok) return false;
            std::apply(
                [&](auto&... v) {
                    // The return type picks the branch at compile time. A `Sequence` is created by
                    // the call and then handed to `self`, so such an operation needs a real
                    // component even when it is a plain function.
                    if constexpr (std::is_void_v<R>) {
                        invoke(self, v...);
                        result = Value();
                    } else if constexpr (std::is_same_v<R, Sequence>) {
                        // Calling a timed sequence by name starts it under that name.
                        self->startSequence(opName, invoke(self, v...));
                        result = Value();
                    } else {
                        result = Codec<std::decay_t<R>>::encode(invoke(self, v...));
                    }
                },
                values);
            return true;
        };
        // Appended without looking for the same name, so overloads such as the two `IsActive` stay
        // separate entries.
        info_.ops.push_back(std::move(o));
    }

    template <typename Tuple, size_t... I>
    static bool decodeAll(std::span<const Value> args, Tuple& values, DecodeContext& ctx, std::string& err,
                          std::index_sequence<I...>) {
        (void)args, (void)values, (void)ctx, (void)err;
        // The fold runs left to right and stops decoding at the first failure, so `err` describes
        // that one: with a bad second argument of three, the third is not decoded and the text
        // starts with "argument 2: ".
        bool ok = true;
        ((ok = ok && decodeOne<I>(args[I], std::get<I>(values), ctx, err)), ...);
        return ok;
    }
    template <size_t I, typename V>
    static bool decodeOne(const Value& arg, V& out, DecodeContext& ctx, std::string& err) {
        std::string e;
        if (Codec<V>::decode(arg, out, ctx, e)) return true;
        err = "argument " + std::to_string(I + 1) + ": " + e;
        return false;
    }

    // Refers to the registry's own entry, so every builder call takes effect there at once.
    TypeInfo& info_;
};

}  // namespace engine

// The function is declared first because the bool's initialiser names it before the body that
// follows the macro. `Type` is pasted into identifiers, so it must be a single unqualified name;
// `Name` is free to differ. The body runs during static initialisation, so it should not rely on
// globals of other source files being ready.
#define HANGUL_REGISTER_AS(Type, Name)                                                                     \
    static void hangulRegister_##Type(::engine::TypeBuilder<Type>& type);                                   \
    [[maybe_unused]] static const bool hangulRegistered_##Type =                                            \
        (::engine::TypeBuilder<Type>(Name).apply(hangulRegister_##Type), true);                             \
    static void hangulRegister_##Type(::engine::TypeBuilder<Type>& type)

#define HANGUL_REGISTER(Type) HANGUL_REGISTER_AS(Type, #Type)
