#pragma once
// A scene object: name, tag, active flag, a place in the hierarchy, a transform and its components.
// The runtime owns every object; the object owns its components. Everything else holds Ref<>s.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

class Runtime;

class Object {
public:
    Object(Runtime& runtime, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Runs on-enable / on-disable of the components whose state changes, here and below.
    void setActive(bool active);

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // Re-parents; by default the world position, rotation and scale stay as they were.
    void setParent(Object* parent, bool worldPositionStays = true);
    Object* root();
    // A descendant by a path of names ("Panel/Button/Label"), or nullptr.
    Object* findChild(std::string_view path) const;
    // "Canvas/Panel/Button": names from the root down.
    std::string path() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <typename T, typename... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        addComponent(std::move(c), &hooksOf<T>());
        return ref;
    }
    // Adds a component; its lifecycle starts at once when the object is active (unless a scene is
    // being built, in which case the builder runs it in file order). `hooks` are those of the
    // component's own type (hooksOf<T>(), or its registration's); none schedules no step.
    Component& addComponent(std::unique_ptr<Component> component, const ComponentHooks* hooks);

    template <typename T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // First component of a registered type name (or of a type registered as derived from it).
    Component* get(std::string_view typeName) const;
    template <typename T>
    T* getInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    HandleId handle() const { return handle_; }
    Ref<Object> ref() { return Ref<Object>(this); }
    Runtime& runtime() const { return runtime_; }

    bool isKeepAlive() const { return keepAlive_; }
    bool isDying() const { return dying_; }

private:
    friend class Runtime;
    void propagateActive(bool becameActive);

    Runtime& runtime_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool keepAlive_ = false;
    bool dying_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    HandleId handle_;
};

template <typename T>
T* Object::getInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = get<T>()) return t;
    for (Object* c : children_)
        if (auto* t = c->getInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Switches the referenced object on or off; an empty or dead reference is left alone.
inline void show(const Ref<Object>& ref, bool shown) {
    if (Object* o = ref.get()) o->setActive(shown);
}

}  // namespace engine
