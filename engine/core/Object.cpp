/*
 * Keeps the object hierarchy and turns changes in it into component activation. setActive and
 * setParent compare the effective active state before and after the change, and propagateActive
 * carries a difference through the components first, then the children. While the runtime is
 * building a scene, neither this walk nor addComponent activates anything.
 */
#include "engine/core/Object.hpp"

#include <algorithm>

#include "engine/core/Runtime.hpp"
#include "engine/reflect/TypeInfo.hpp"

namespace engine {

Object::Object(Runtime& runtime, std::string name)
    : runtime_(runtime), name_(std::move(name)), transform_(*this), handle_(HandleTable::instance().acquire(this)) {}

Object::~Object() {
    // Components go first, in reverse, while the object they point at still exists.
    while (!components_.empty()) components_.pop_back();
    // Released last, so handles to this object still resolve while its components are being
    // destroyed.
    HandleTable::instance().release(handle_);
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    // The flag alone does not decide: under an inactive parent, both readings are false and no
    // component is touched.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    if (was != now) propagateActive(now);
}

void Object::propagateActive(bool becameActive) {
    if (runtime_.building_) return;
    // Components may (de)activate things while we walk; work on handles.
    std::vector<Ref<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c) continue;
        // The state may have flipped again inside a callback; follow what is true now.
        if (activeInHierarchy())
            runtime_.activate(*c);
        else
            runtime_.deactivate(*c);
    }
    // Collected after the component callbacks, so children those callbacks added or removed are
    // taken into account.
    std::vector<Ref<Object>> kids;
    for (Object* k : children_) kids.emplace_back(k);
    for (auto& r : kids) {
        Object* k = r.get();
        // A child switched off by its own flag is inactive either way, so its whole subtree is
        // skipped.
        if (k && k->activeSelf_) k->propagateActive(becameActive);
    }
}

void Object::setParent(Object* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    const bool was = activeInHierarchy();
    // The world pose must be read before relinking, because afterwards it would be computed
    // through the new parent.
    const Vec3 pos = transform_.position();
    const Quat rot = transform_.rotation();
    const Vec3 scale = transform_.lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        // Divides the old world scale by the new parent's, per axis: 6 under a parent scaled 2
        // gives a local 3. Where the parent's axis is 0, the world value is used as it is,
        // avoiding a division by zero.
        const Vec3 ps = parent_ ? parent_->transform().lossyScale() : Vec3(1);
        transform_.localScale = Vec3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                                     ps.z != 0 ? scale.z / ps.z : scale.z);
    }
    const bool now = activeInHierarchy();
    if (was != now) propagateActive(now);
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// Takes one name per round, and the first child with that name wins without backtracking: if two
// children are called A, "A/B" searches only the first. An empty path returns this object, and
// "A/" gives the same result as "A".
Object* Object::findChild(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (Object* c : cur->children_)
            if (c->name_ == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Object*>(cur);
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

Component& Object::addComponent(std::unique_ptr<Component> component, const ComponentHooks* hooks) {
    static constexpr ComponentHooks kNone{};
    Component& c = *component;
    c.object_ = this;
    // Never left null; a component added without hooks points at a shared empty set. The object,
    // hooks and type are all filled in before registration and activation, since activation may
    // run lifecycle steps that use them.
    c.hooks_ = hooks ? hooks : &kNone;
    if (!c.type_) c.type_ = TypeRegistry::instance().find(typeid(c));
    components_.push_back(std::move(component));
    runtime_.registerComponent(c);
    if (!runtime_.building_ && activeInHierarchy()) runtime_.activate(c);
    return c;
}

Component* Object::get(std::string_view typeName) const {
    const TypeInfo* wanted = TypeRegistry::instance().find(typeName);
    if (!wanted) return nullptr;
    for (auto& c : components_)
        if (c->type_ && c->type_->isA(*wanted)) return c.get();
    return nullptr;
}

}  // namespace engine
