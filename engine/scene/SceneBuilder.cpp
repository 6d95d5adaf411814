/*
 * Creates live objects and components in stages, either from a scene description or from an
 * existing object tree. Both paths make the whole object tree first, then add the components, and
 * set field values last, so a reference can point at any object of the tree, even one listed
 * later. Building decodes the values stored in the description, while copying takes them from the
 * original's components and redirects references through a table of originals and copies. The
 * returned component order is the order in which the caller runs the lifecycle.
 */
#include "engine/scene/SceneBuilder.hpp"

#include <unordered_map>

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneDesc.hpp"

namespace engine {

namespace {

class BuildContext final : public DecodeContext {
public:
    BuildContext(Runtime& runtime, const SceneDesc& desc, const std::vector<Object*>& made)
        : runtime_(runtime), desc_(desc), made_(made) {}
    // Relies on `made_` having the same order and length as the description's objects, so an index
    // found by id picks the live object.
    bool resolveObject(const std::string& ref, Object*& out, std::string& error) override {
        const int i = desc_.indexOf(ref);
        out = i >= 0 ? made_[i] : nullptr;
        if (!out) error = "no object with id '" + ref + "'";
        return out != nullptr;
    }
    std::shared_ptr<Asset> resolveAsset(std::string_view kind, const std::string& name, std::string& error) override {
        return runtime_.assets().load(kind, name, error);
    }
    // The question matters only while objects are mere descriptions. During a build resolveObject
    // hands out the live object, so this answers false for everything.
    bool objectWillHave(const std::string&, std::string_view) override { return false; }

private:
    Runtime& runtime_;
    const SceneDesc& desc_;
    const std::vector<Object*>& made_;
};

class CopyRemap final : public RemapContext {
public:
    std::unordered_map<const Object*, Object*> map;
    // A reference into the copied tree is moved to the matching copy; anything else, null
    // included, comes back unchanged. A copied turret that points at its own barrel gets the new
    // barrel, but still points at the same player.
    Object* remap(Object* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

}  // namespace

SceneBuilder::Built SceneBuilder::build(Runtime& runtime, const SceneDesc& desc, Object* parent) {
    Built built;
    // Code-made scenes return an empty result, so neither `parent` nor the lists of roots and
    // components apply to them.
    if (desc.builder) {
        desc.builder(runtime);
        return built;
    }
    std::vector<Object*> made;
    made.reserve(desc.objects.size());
    for (auto& d : desc.objects) {
        Object& o = runtime.createObject(d.name);
        o.setTag(d.tag);
        o.setActive(d.active);
        o.transform().localPosition = d.position;
        o.transform().setLocalEulerAngles(d.rotation);
        o.transform().localScale = d.scale;
        made.push_back(&o);
    }
    for (size_t i = 0; i < desc.objects.size(); ++i) {
        // Parents are linked in a second loop because a file may list a child before its parent.
        // An object with index -1 goes under the caller's `parent`, if there is one, and counts as
        // a root either way.
        Object* p = desc.objects[i].parent >= 0 ? made[desc.objects[i].parent] : parent;
        if (p) made[i]->setParent(p, false);
        if (desc.objects[i].parent < 0) built.roots.emplace_back(made[i]);
    }
    std::vector<std::pair<Component*, const ComponentDesc*>> comps;
    for (size_t i = 0; i < desc.objects.size(); ++i)
        for (auto& cd : desc.objects[i].components) {
            // Dereferences the type and calls its factory unchecked; the scene file parser refuses
            // components without either.
            Component& c = made[i]->addComponent(cd.type->factory(), cd.type->hooks);
            c.setEnabled(cd.enabled);
            comps.emplace_back(&c, &cd);
        }
    BuildContext ctx(runtime, desc, made);
    for (auto& [c, cd] : comps) {
        for (auto& [name, value] : cd->fields) {
            std::string err;
            // A value that fails is logged and the remaining fields are still set, so the
            // component is returned regardless. The field lookup must succeed, which the parser
            // ensures by refusing unknown names.
            if (!cd->type->field(name)->set(c, value, ctx, err))
                log("SceneBuilder :: " + desc.file + ": " + cd->jsonPath + "/" + name + ": " + err);
        }
        built.components.emplace_back(c);
    }
    return built;
}

SceneBuilder::Built SceneBuilder::copy(Runtime& runtime, const Object& original, Object* parent) {
    Built built;
    CopyRemap remap;
    std::vector<std::pair<const Object*, Object*>> order;  // original -> copy, parents first
    std::vector<std::pair<const Object*, Object*>> stack{{&original, parent}};
    while (!stack.empty()) {
        // Taken by value, because pop_back destroys the entry while both pointers are still
        // needed.
        auto [src, dstParent] = stack.back();
        stack.pop_back();
        Object& o = runtime.createObject(src->name(), nullptr);
        o.setTag(src->tag());
        o.setActive(src->activeSelf());
        o.transform().localPosition = src->transform().localPosition;
        o.transform().localRotation = src->transform().localRotation;
        o.transform().localScale = src->transform().localScale;
        if (dstParent) o.setParent(dstParent, false);
        remap.map[src] = &o;
        order.emplace_back(src, &o);
        // Children are pushed last to first so that they pop in their own order. For A with
        // children B and C, and D under B, the visits run A, B, D, C, which also puts every parent
        // before its children.
        for (auto it = src->children().rbegin(); it != src->children().rend(); ++it) stack.emplace_back(*it, &o);
    }
    built.roots.emplace_back(order.front().second);
    std::vector<std::pair<Component*, const Component*>> comps;
    for (auto& [src, dst] : order)
        for (auto& c : src->components()) {
            const TypeInfo* type = c->typeInfo();
            if (!type || !type->factory) {
                // A component left out here is also missing from the returned list.
                log("SceneBuilder :: copy of " + src->name() + " leaves out an unregistered component");
                continue;
            }
            Component& made = dst->addComponent(type->factory(), type->hooks);
            made.setEnabled(c->enabled());
            comps.emplace_back(&made, c.get());
        }
    // Runs after the whole tree is copied, so the remap table is complete and a reference to a
    // later sibling is redirected too.
    for (auto& [dst, src] : comps) {
        // Fields of the type and of every registered base.
        auto copyFields = [&](const TypeInfo& t, auto& self) -> void {
            for (auto& b : t.bases)
                if (const TypeInfo* base = TypeRegistry::instance().find(b)) self(*base, self);
            for (auto& f : t.fields) f.copy(dst, src, remap);
        };
        copyFields(*src->typeInfo(), copyFields);
        built.components.emplace_back(dst);
    }
    return built;
}

}  // namespace engine
