#pragma once
// The type registry: each component type (and each static class) registers its name, its scene-set
// fields and its public operations. Scene files set fields through it, buttons and named messages
// call operations through it, and the headless runner does both.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/Value.hpp"

namespace engine {

class Component;
struct ComponentHooks;
class Object;
class Asset;
struct Prefab;

// What decoding a field value may need: references to objects and assets. During validation of a
// scene file the objects do not exist yet; `resolveObject` then only checks that the id is known.
class DecodeContext {
public:
    virtual ~DecodeContext() = default;
    // Returns false (with a reason) if `ref` names no object; `out` may stay null while validating.
    virtual bool resolveObject(const std::string& ref, Object*& out, std::string& error) = 0;
    virtual std::shared_ptr<Asset> resolveAsset(std::string_view kind, const std::string& name, std::string& error) = 0;
    // Validation only: the object an id will become is not there yet, so component references can
    // only be checked by the type the scene file gives for that id.
    virtual bool objectWillHave(const std::string& ref, std::string_view componentType) = 0;
    // An object template by name; false with a reason when it cannot be loaded.
    virtual bool resolveTemplate(const std::string& name, Prefab& out, std::string& error);
};

// Maps objects of a copied tree to their copies, so references inside the tree follow the copy.
class RemapContext {
public:
    virtual ~RemapContext() = default;
    virtual Object* remap(Object* original) const = 0;
};

struct FieldInfo {
    std::string name;
    std::string typeName;  // "int", "float", "3-vector", "scene object", ...
    // `self` is the component, or nullptr for a static field.
    std::function<bool(Component* self, const Value& v, DecodeContext& ctx, std::string& error)> set;
    std::function<Value(const Component* self)> get;
    // Decodes `v` as the field's type and compares (floats within 0.0001).
    std::function<bool(const Component* self, const Value& v, DecodeContext& ctx, bool& equal, std::string& error)> equals;
    std::function<void(Component* dst, const Component* src, const RemapContext& remap)> copy;
};

struct OpInfo {
    std::string name;
    std::vector<std::string> paramTypes;
    std::function<bool(Component* self, std::span<const Value> args, DecodeContext& ctx, Value& result, std::string& error)> call;
    size_t arity() const { return paramTypes.size(); }
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    bool isStatic = false;
    std::vector<std::type_index> bases;  // registered base types whose fields and operations this one has
    const ComponentHooks* hooks = nullptr;  // a component type's scheduled steps
    std::function<std::unique_ptr<Component>()> factory;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;

    const FieldInfo* field(std::string_view name) const;
    // The operation with this name and argument count; with arity -1, the first of that name.
    const OpInfo* op(std::string_view name, int arity = -1) const;
    bool hasOp(std::string_view name) const { return op(name) != nullptr; }
    // True if this type is `other` or registered as derived from it.
    bool isA(const TypeInfo& other) const;
    // The default value of each field, as a fresh instance has it.
    Value defaults() const;
};

class TypeRegistry {
public:
    static TypeRegistry& instance();
    TypeInfo& add(std::string name, std::type_index type);
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    std::vector<const TypeInfo*> all() const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
};

// Calls an operation by name on a component (its own or an inherited registration).
bool callOperation(Component& self, std::string_view op, std::span<const Value> args, DecodeContext& ctx,
                   Value* result, std::string* error);
// A named message: every component of `target` that has `op` with that many arguments gets the call.
// Returns how many did; none is not an error (the receiver is optional).
int sendMessage(Object& target, std::string_view op, std::span<const Value> args = {});
// The context the runtime uses outside scene loading: objects by path or name, assets from the store.
DecodeContext& runtimeDecodeContext();

}  // namespace engine
