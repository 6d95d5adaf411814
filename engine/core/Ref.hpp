#pragma once
// Ref<T>: a weak reference to an object or a component. It never dangles: once the target is
// destroyed, get() returns nullptr and the reference compares equal to nullptr.

#include <type_traits>

#include "engine/core/Handle.hpp"

namespace engine {

class Object;
class Component;

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) id_ = target->handle();
    }
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : id_(other.id()) {}

    T* get() const {
        void* p = HandleTable::instance().resolve(id_);
        if (!p) return nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            return static_cast<Object*>(p);
        } else {
            // Component slots hold Component*; the handle was made from a T, so the cast is exact,
            // but a handle converted from a base Ref may not be a T: check it.
            return dynamic_cast<T*>(static_cast<Component*>(p));
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }

    // The component C of the referenced object: nullptr when the reference is empty or dead, or the
    // object has no C. Only for Ref<Object>; the body is instantiated where Object is complete.
    template <typename C, typename U = T>
    C* component() const {
        static_assert(std::is_same_v<U, Object>, "component<C>() is for references to objects");
        U* o = get();
        return o ? o->template get<C>() : nullptr;
    }

    HandleId id() const { return id_; }
    void reset() { id_ = {}; }

private:
    HandleId id_;
};

}  // namespace engine
