#pragma once
// The runtime: owns the scene objects, runs the frame (engine/core/Lifecycle.hpp), replaces scenes
// and holds the services the game reaches through it (clocks, input, application, assets, saved
// preferences, the scene registry). One runtime is current at a time; game code that has no object
// at hand (static classes) reaches it through Runtime::current().

#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameSystem.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"

namespace engine {

class Application;
class AssetStore;
class Input;
class PrefsStore;
class PictureStore;
class SceneRegistry;
struct SceneDesc;
struct Prefab;

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static Runtime* currentOrNull();

    // --- services ---
    Time& time() { return time_; }
    Input& input() { return *input_; }
    Application& app() { return *app_; }
    AssetStore& assets() { return *assets_; }
    SceneRegistry& scenes() { return *scenes_; }
    PrefsStore& prefs() { return *prefs_; }
    void setPrefs(std::unique_ptr<PrefsStore> prefs);
    // The child's kept pictures; in memory until the program chooses a folder.
    PictureStore& pictures() { return *pictures_; }
    void setPictures(std::unique_ptr<PictureStore> pictures);
    // Where scenes, templates and assets are read from (the project's content/ folder).
    void setContentRoot(const std::string& root);

    template <typename T>
    T& system() {
        auto it = systems_.find(typeid(T));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto sys = std::make_unique<T>(*this);
        T& ref = *sys;
        addSystem(T::kStage, typeid(T), std::move(sys));
        return ref;
    }
    template <typename T>
    T* findSystem() {
        auto it = systems_.find(typeid(T));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // --- objects ---
    Object& createObject(std::string name, Object* parent = nullptr);
    // Queues the object and everything below it for destruction at the end of the frame.
    void destroy(Object& object);
    void destroy(Object& object, double delaySeconds);
    // The object (moved to the top of the hierarchy) survives scene loads.
    void keepAlive(Object& object);
    // Copies `original` and everything below it, fields and all; references inside the copied tree
    // point into the copy. on-create and on-enable of the copy run before this returns.
    Object& copy(const Object& original, Object* parent = nullptr);

    // Active objects only, in creation order.
    Object* find(std::string_view name) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    // Objects without a parent, in creation order (inactive ones too).
    std::vector<Object*> roots() const;
    // "Canvas/Panel/Button" from a root, inactive objects too.
    Object* findPath(std::string_view path) const;
    template <typename T>
    T* findComponent() const {
        for (auto& o : objects_)
            if (o->activeInHierarchy())
                if (auto* c = o->get<T>()) return c;
        return nullptr;
    }
    size_t objectCount() const { return objects_.size(); }

    // --- scenes ---
    const std::string& sceneName() const { return sceneName_; }
    // The current scene is replaced at the end of this frame (or the next, outside a frame).
    void requestScene(std::string name);
    const std::optional<std::string>& requestedScene() const { return requested_; }
    // Replaces the scene now (the runner's `scene`, and tests). On failure the current scene stays
    // and the reason is returned.
    bool loadSceneNow(const std::string& name, std::string* error = nullptr);
    // Builds an already-parsed scene or template; returns the roots it made.
    std::vector<Object*> instantiate(const SceneDesc& desc, Object* parent = nullptr);
    // Copies a template from content/templates by name; nullptr (logged) if it cannot be loaded.
    Object* instantiateTemplate(const std::string& name, Object* parent = nullptr);
    // Copies a template a scene field named (already checked when the scene loaded).
    Object* instantiate(const Prefab& prefab, Object* parent = nullptr);

    // --- the frame ---
    void frame(double unscaledDelta);
    bool inFrame() const { return inFrame_; }

private:
    friend class Object;
    friend class Component;

    void addSystem(FrameStage stage, std::type_index type, std::unique_ptr<FrameSystem> system);
    void runSystems(FrameStage stage);

    // lifecycle of one component
    void registerComponent(Component& c);
    void activate(Component& c);
    void deactivate(Component& c);
    void scheduleSequences(Component& c);

    // The components that have one scheduled step (on-frame, on-late-frame or on-fixed-step).
    struct HookList {
        HookList(ComponentHooks::Run ComponentHooks::*r, void (Component::*s)()) : run(r), step(s) {}
        ComponentHooks::Run ComponentHooks::*run;  // the step's run of one type
        void (Component::*step)();                 // the same step, through the table
        std::vector<Component*> all;               // every one, in the order they were added
        // What the step calls: the live, started ones of `all`, in the same order, in spans of one
        // type. Rebuilt before a walk when `stale`; `stale` is set by anything that changes who is
        // live and started, and a walk that sees it set finishes on `all`, asking each in turn.
        std::vector<Component*> running;
        struct Span {
            ComponentHooks::Run run;
            size_t begin, count;
        };
        std::vector<Span> spans;
        bool stale = false;
    };
    void markStale(const Component& c);
    static void rebuild(HookList& list);
    static void callStarted(HookList& list);
    static void callStartedAfter(HookList& list, const Component* last, size_t bound);

    void fixedSteps();
    void firstFrameSteps();
    void sequenceSteps();
    void destroyQueued();
    void destroyNow(std::vector<Object*> roots);
    void unloadScene();

    Time time_;
    double fixedAccumulator_ = 0;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<SceneRegistry> scenes_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<PictureStore> pictures_;

    std::vector<std::unique_ptr<Object>> objects_;
    HookList frameList_{&ComponentHooks::frame, &Component::onFrame};
    HookList lateList_{&ComponentHooks::lateFrame, &Component::onLateFrame};
    HookList fixedList_{&ComponentHooks::fixedStep, &Component::onFixedStep};
    std::vector<Component*> pendingStart_, sequenceOwners_;
    int building_ = 0;  // > 0 while a scene or template is being built: lifecycle waits for the builder
    std::vector<Object*> destroyQueue_;
    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::optional<std::string> requested_;
    std::string sceneName_;
    bool inFrame_ = false;

    std::unordered_map<std::type_index, std::unique_ptr<FrameSystem>> systems_;
    std::vector<std::pair<FrameStage, FrameSystem*>> stageSystems_;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
