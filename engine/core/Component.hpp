#pragma once
// Components: plain classes attached to scene objects. The runtime calls their lifecycle steps in
// the order written down in engine/core/Lifecycle.hpp; a component overrides only the steps it needs,
// and the runtime only schedules the per-frame, late and fixed steps of types that override them.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentPool.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Sequence.hpp"

namespace engine {

class Object;
class Runtime;
class Transform;
struct TypeInfo;

enum HookBits : unsigned {
    kHookFrame = 1u << 0,
    kHookLateFrame = 1u << 1,
    kHookFixedStep = 1u << 2,
};

// What the runtime needs to schedule one component type: which of the scheduled steps it overrides
// and, for each, a function that runs that step over a run of components of this very type. Made
// where the type is known (Object::add<T>, the type's registration), so the call inside can be
// inlined instead of going through Component's table for every component. A run stops early, after
// the call that set `stop`: the list it walks no longer says who is live.
struct ComponentHooks {
    using Run = std::size_t (*)(Component* const* list, std::size_t count, const bool& stop);
    unsigned mask = 0;
    Run frame = nullptr;
    Run lateFrame = nullptr;
    Run fixedStep = nullptr;
};

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static void* operator new(std::size_t size) { return ComponentPool::allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { ComponentPool::release(p, size); }

    // --- lifecycle steps (see Lifecycle.hpp for the order) ---
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    virtual void onFixedStep() {}
    virtual void onLateFrame() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    Object& object() const { return *object_; }
    Transform& transform() const;
    Runtime& runtime() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and past its on-enable step.
    bool isActiveAndEnabled() const { return live_; }

    // The registered type name ("LoadingCtrl"), or "" for an unregistered test component.
    std::string_view typeName() const;
    const TypeInfo* typeInfo() const { return type_; }

    HandleId handle() const { return handle_; }
    template <typename T = Component>
    Ref<T> ref() {
        return Ref<T>(dynamic_cast<T*>(this));
    }

    // --- timed sequences ---
    void startSequence(std::string name, Sequence sequence);
    // Stops every running instance of `name` on this component.
    void stopSequence(std::string_view name);
    void stopAllSequences();
    bool isSequenceRunning(std::string_view name) const;
    int runningSequenceCount() const;

    // --- delayed calls of a registered operation without arguments ---
    void invoke(std::string operation, double delaySeconds);
    void cancelInvoke(std::string_view operation);
    void cancelAllInvokes();
    bool isInvoking(std::string_view operation) const;

protected:
    static WaitFor wait(double seconds) { return WaitFor{seconds, false}; }
    static WaitFor waitRealtime(double seconds) { return WaitFor{seconds, true}; }
    static WaitNextFrame nextFrame() { return {}; }
    template <typename F>
    static WaitUntil until(F&& predicate) {
        return WaitUntil{std::forward<F>(predicate)};
    }

private:
    friend class Object;
    friend class Runtime;

    struct Running {
        std::string name;
        Sequence sequence;
        bool isInvoke = false;
    };
    void resumeDueSequences(double time, double realtime, long frame);
    void stopMatching(std::string_view name, bool invokes);
    static Sequence invokeLater(Component* self, std::string operation, double delay);

    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    HandleId handle_;
    const ComponentHooks* hooks_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;   // onCreate ran
    bool started_ = false;   // onFirstFrame ran
    bool live_ = false;      // onEnable ran and onDisable has not run since
    bool dying_ = false;     // queued for destruction at the end of the frame
    bool scheduled_ = false; // on the runtime's list of sequence owners
    // Apart, and made on first use: most components never run a sequence, and the frame walks
    // components that are one cache line each (a component of 56 bytes and a field or two).
    std::unique_ptr<std::vector<Running>> sequences_;
    std::vector<Running>& addedSequences();
    std::span<Running> sequences() const;
};

// Which of the scheduled steps a component type overrides; the others cost nothing per frame.
template <typename T>
constexpr unsigned hookMaskOf() {
    static_assert(std::is_base_of_v<Component, T>);
    unsigned mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::onFrame), void (Component::*)()>) mask |= kHookFrame;
    if constexpr (!std::is_same_v<decltype(&T::onLateFrame), void (Component::*)()>) mask |= kHookLateFrame;
    if constexpr (!std::is_same_v<decltype(&T::onFixedStep), void (Component::*)()>) mask |= kHookFixedStep;
    return mask;
}

template <typename T>
struct HookRuns {
    // Through T*, so a final type's step is a direct call and anyone else's is guessed and inlined
    // behind one compare of the table entry, as a plain loop over one class would get.
    static std::size_t frame(Component* const* list, std::size_t count, const bool& stop) {
        for (std::size_t i = 0; i < count; ++i) {
            static_cast<T*>(list[i])->onFrame();
            if (stop) return i + 1;
        }
        return count;
    }
    static std::size_t lateFrame(Component* const* list, std::size_t count, const bool& stop) {
        for (std::size_t i = 0; i < count; ++i) {
            static_cast<T*>(list[i])->onLateFrame();
            if (stop) return i + 1;
        }
        return count;
    }
    static std::size_t fixedStep(Component* const* list, std::size_t count, const bool& stop) {
        for (std::size_t i = 0; i < count; ++i) {
            static_cast<T*>(list[i])->onFixedStep();
            if (stop) return i + 1;
        }
        return count;
    }
    static constexpr ComponentHooks hooks{hookMaskOf<T>(), hookMaskOf<T>() & kHookFrame ? &frame : nullptr,
                                          hookMaskOf<T>() & kHookLateFrame ? &lateFrame : nullptr,
                                          hookMaskOf<T>() & kHookFixedStep ? &fixedStep : nullptr};
};

// The hooks of T, one instance per type.
template <typename T>
const ComponentHooks& hooksOf() {
    return HookRuns<T>::hooks;
}

}  // namespace engine
