/*
 * Keeps the process-wide list of registered types and finds their fields and operations by linear
 * search, following registered bases on each lookup. callOperation picks an operation by name and
 * argument count and runs its closure, and sendMessage does that for each matching component of an
 * object. References in arguments are resolved through a DecodeContext, for which the runtime
 * version asks the current Runtime.
 */
#include "engine/reflect/TypeInfo.hpp"

#include <algorithm>

#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/scene/SceneRegistry.hpp"

namespace engine {

TypeRegistry& TypeRegistry::instance() {
    // Built on first use, so static initializers in any source file can register without depending
    // on initialization order.
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::add(std::string name, std::type_index type) {
    for (auto& t : types_)
        if (t->name == name) {
            // Two registrations under one name would make scene files ambiguous; the first stays.
            log("TypeRegistry :: duplicate registration of " + name);
            return *t;
        }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = type;
    types_.push_back(std::move(info));
    // Growing the vector moves only the unique_ptrs, so references to earlier entries stay valid.
    return *types_.back();
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    for (auto& t : types_)
        if (t->name == name) return t.get();
    return nullptr;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    for (auto& t : types_)
        if (t->type == type) return t.get();
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (auto& t : types_) out.push_back(t.get());
    return out;
}

// The type's own fields win over a base's field of the same name; bases are then searched depth
// first, in registration order. The result points into a vector, so it must not be kept while
// fields are still being added.
const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    for (auto& b : bases)
        if (const TypeInfo* base = TypeRegistry::instance().find(b))
            if (const FieldInfo* f = base->field(fieldName)) return f;
    return nullptr;
}

const OpInfo* TypeInfo::op(std::string_view opName, int arity) const {
    // With an exact arity, an own operation does not hide a base's overload: if the type has a
    // two-argument version and the base a one-argument version, asking for arity 1 finds the
    // base's.
    for (auto& o : ops)
        if (o.name == opName && (arity < 0 || static_cast<int>(o.arity()) == arity)) return &o;
    for (auto& b : bases)
        if (const TypeInfo* base = TypeRegistry::instance().find(b))
            if (const OpInfo* o = base->op(opName, arity)) return o;
    return nullptr;
}

bool TypeInfo::isA(const TypeInfo& other) const {
    // Comparing addresses works because both sides are entries of the registry. Only bases
    // declared during registration count, not C++ inheritance by itself.
    if (this == &other) return true;
    for (auto& b : bases)
        if (const TypeInfo* base = TypeRegistry::instance().find(b))
            if (base->isA(other)) return true;
    return false;
}

Value TypeInfo::defaults() const {
    Value::Object out;
    std::unique_ptr<Component> fresh = factory ? factory() : nullptr;
    // A lambda cannot name itself, so it receives itself as a parameter in order to recurse.
    auto collect = [&](const TypeInfo& t, auto& self) -> void {
        // Bases go first so that a derived field with the same name overwrites the base's value.
        for (auto& b : t.bases)
            if (const TypeInfo* base = TypeRegistry::instance().find(b)) self(*base, self);
        // Without an instance only static types are read, since getters of member fields
        // dereference the component.
        for (auto& f : t.fields)
            if (fresh || t.isStatic) out[f.name] = f.get(fresh.get());
    };
    collect(*this, collect);
    return out;
}

bool DecodeContext::resolveTemplate(const std::string& name, Prefab& out, std::string& error) {
    Runtime* rt = Runtime::currentOrNull();
    if (!rt) {
        error = "no runtime to load template '" + name + "'";
        return false;
    }
    // out is written only after the template has loaded, so a failure leaves it unchanged.
    auto desc = rt->scenes().prepareTemplate(name, rt->assets(), error);
    if (!desc) return false;
    out = Prefab{name, desc};
    return true;
}

bool callOperation(Component& self, std::string_view opName, std::span<const Value> args, DecodeContext& ctx,
                   Value* result, std::string* error) {
    const TypeInfo* type = self.typeInfo();
    // The count is part of the lookup, so a wrong number of arguments is reported as a missing
    // operation.
    const OpInfo* op = type ? type->op(opName, static_cast<int>(args.size())) : nullptr;
    if (!op) {
        if (error) *error = std::string(self.typeName()) + " has no operation " + std::string(opName) + " with " +
                            std::to_string(args.size()) + " argument(s)";
        return false;
    }
    // Locals take the outcome because result and error may both be null.
    Value r;
    std::string e;
    if (!op->call(&self, args, ctx, r, e)) {
        if (error) *error = std::string(opName) + ": " + e;
        return false;
    }
    if (result) *result = std::move(r);
    return true;
}

int sendMessage(Object& target, std::string_view op, std::span<const Value> args) {
    int handled = 0;
    // Copy the list: a receiver may add components to its own object.
    std::vector<Ref<Component>> receivers;
    // Held as Ref and checked again before each call, since an earlier receiver may also remove
    // components.
    for (auto& c : target.components()) receivers.emplace_back(c.get());
    for (auto& r : receivers) {
        Component* c = r.get();
        if (!c || !c->typeInfo() || !c->typeInfo()->op(op, static_cast<int>(args.size()))) continue;
        std::string error;
        // Only successful calls count. Of three components, where one lacks the operation and one
        // cannot decode the arguments, the result is 1 and one failure is logged.
        if (callOperation(*c, op, args, runtimeDecodeContext(), nullptr, &error))
            ++handled;
        else
            log("SendMessage :: " + target.name() + " " + error);
    }
    return handled;
}

namespace {
class RuntimeDecodeContext final : public DecodeContext {
public:
    bool resolveObject(const std::string& ref, Object*& out, std::string& error) override {
        Runtime* rt = Runtime::currentOrNull();
        // The path is tried before the plain name. With no runtime, the reference fails like an
        // unknown object.
        out = rt ? rt->findPath(ref) : nullptr;
        if (!out && rt) out = rt->find(ref);
        if (!out) error = "no object '" + ref + "'";
        return out != nullptr;
    }
    std::shared_ptr<Asset> resolveAsset(std::string_view kind, const std::string& name, std::string& error) override {
        Runtime* rt = Runtime::currentOrNull();
        if (!rt) {
            error = "no runtime";
            return nullptr;
        }
        return rt->assets().load(kind, name, error);
    }
    // This question belongs to scene validation; here resolveObject hands out live objects.
    bool objectWillHave(const std::string&, std::string_view) override { return false; }
};
}  // namespace

DecodeContext& runtimeDecodeContext() {
    // One shared instance is enough: it has no data and looks up the current Runtime on each call.
    static RuntimeDecodeContext ctx;
    return ctx;
}

}  // namespace engine
