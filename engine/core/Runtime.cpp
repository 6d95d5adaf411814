/*
 * Owns the live objects and drives them through a frame: clocks and input, fixed steps,
 * first-frame calls, frame steps, sequences, tweens, animation, late steps, and last the queued
 * destruction and a requested scene change. Components enter through activate, wait in
 * pendingStart_ until firstFrameSteps marks them started, and only then are picked up by the hook
 * lists. The hook lists, queues and system stages hold raw pointers to things owned elsewhere, so
 * destroyNow clears objects and components out of them before it frees any memory. Destruction
 * during play is normally queued, which lets game code destroy things while those lists are being
 * walked.
 */
#include "engine/core/Runtime.hpp"

#include <algorithm>

#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/prefs/PictureStore.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/scene/SceneBuilder.hpp"
#include "engine/scene/SceneRegistry.hpp"

namespace engine {

namespace {
// Runtimes nest: each new one remembers the one it displaced in previous_ and hands the place back
// when it dies.
Runtime* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-9;

// The log calls this with the pointer given to attachClock, so a line carries the game time and
// frame of that runtime.
LogRecord stampOf(const void* context) {
    auto* rt = static_cast<const Runtime*>(context);
    auto& t = const_cast<Runtime*>(rt)->time();
    return LogRecord{t.time, t.frameCount, {}};
}
}  // namespace

Runtime::Runtime()
    : input_(std::make_unique<Input>()),
      app_(std::make_unique<Application>()),
      assets_(std::make_unique<AssetStore>()),
      scenes_(std::make_unique<SceneRegistry>()),
      prefs_(PrefsStore::openMemory()),
      pictures_(PictureStore::openMemory()) {
    previous_ = g_current;
    g_current = this;
    Log::instance().attachClock(&stampOf, this);
}

Runtime::~Runtime() {
    // Everything leaves as it would with its scene, keep-alive objects included.
    std::vector<Object*> all;
    for (auto& o : objects_)
        if (!o->parent_) all.push_back(o.get());
    // Runs onDisable and onDestroy while the services and systems still exist, since those
    // callbacks may reach for them.
    destroyNow(std::move(all));
    // These are raw pointers into systems_, so they go before their owners.
    stageSystems_.clear();
    systems_.clear();
    Log::instance().detachClock(this);
    if (previous_) Log::instance().attachClock(&stampOf, previous_);
    if (g_current == this) g_current = previous_;
}

// Dereferences without a check, so a runtime must exist; code that may run without one uses
// currentOrNull().
Runtime& Runtime::current() { return *g_current; }
Runtime* Runtime::currentOrNull() { return g_current; }

void Runtime::setPrefs(std::unique_ptr<PrefsStore> prefs) {
    // A null store is ignored, so prefs() still has something to dereference.
    if (prefs) prefs_ = std::move(prefs);
}

void Runtime::setPictures(std::unique_ptr<PictureStore> pictures) {
    if (pictures) pictures_ = std::move(pictures);
}

void Runtime::setContentRoot(const std::string& root) {
    assets_->setContentRoot(root);
    scenes_->setContentRoot(root);
}

void Runtime::addSystem(FrameStage stage, std::type_index type, std::unique_ptr<FrameSystem> system) {
    // The raw pointer has to be taken before the next line moves the owner away. Systems of one
    // stage step in the order they were added.
    stageSystems_.emplace_back(stage, system.get());
    systems_.emplace(type, std::move(system));
}

void Runtime::runSystems(FrameStage stage) {
    // By index with the size read anew, because a step may create another system through
    // system<T>() and grow the vector. One added for this same stage still steps in this pass.
    for (size_t i = 0; i < stageSystems_.size(); ++i)
        if (stageSystems_[i].first == stage) stageSystems_[i].second->step(*this);
}

// ---------------------------------------------------------------- objects

Object& Runtime::createObject(std::string name, Object* parent) {
    // Appending keeps objects_ in creation order, which the find functions and destroyNow rely on.
    // The unique_ptr keeps an object's address fixed when the vector grows.
    objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
    Object& o = *objects_.back();
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    return o;
}

// Marks the whole subtree dying at once but queues only its top; callbacks and freeing wait for
// destroyNow. A repeated call returns early, so an object is not queued twice. If a child was
// destroyed before its parent, both are in the queue and destroyNow removes the overlap.
void Runtime::destroy(Object& object) {
    if (object.dying_) return;
    std::vector<Object*> stack{&object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->dying_ = true;
        for (auto& c : o->components_) c->dying_ = true;
        for (Object* k : o->children_) stack.push_back(k);
    }
    destroyQueue_.push_back(&object);
}

void Runtime::destroy(Object& object, double delaySeconds) {
    if (delaySeconds <= 0) return destroy(object);
    // Due in game time: asked at 2.0 with a delay of 1.5, it falls due at 3.5. The Ref turns empty
    // if the object dies sooner.
    delayedDestroys_.push_back({Ref<Object>(&object), time_.time + delaySeconds});
}

void Runtime::keepAlive(Object& object) {
    // unloadScene looks at keepAlive_ on roots only, so a kept object must be a root; whatever is
    // below it survives with it.
    if (object.parent_) object.setParent(nullptr, true);
    object.keepAlive_ = true;
}

Object* Runtime::find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

Object* Runtime::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->tag_ == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<Object*> Runtime::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

std::vector<Object*> Runtime::roots() const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (!o->parent_) out.push_back(o.get());
    return out;
}

// "Canvas/Panel/Button" splits into the root name "Canvas" and "Panel/Button" for findChild.
// Several roots may share the name, so a miss under one goes on to the next.
Object* Runtime::findPath(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (auto& o : objects_) {
        if (o->parent_ || o->name_ != first) continue;
        if (slash == std::string_view::npos) return o.get();
        if (Object* hit = o->findChild(path.substr(slash + 1))) return hit;
    }
    return nullptr;
}

// ---------------------------------------------------------------- component lifecycle

void Runtime::registerComponent(Component& c) {
    // Not started yet, so on no list of running ones: nothing goes stale.
    if (c.hooks_->mask & kHookFrame) frameList_.all.push_back(&c);
    if (c.hooks_->mask & kHookLateFrame) lateList_.all.push_back(&c);
    if (c.hooks_->mask & kHookFixedStep) fixedList_.all.push_back(&c);
}

// Only raises a flag. The list is rebuilt at its next walk, and a walk already under way notices
// the flag and changes course.
void Runtime::markStale(const Component& c) {
    if (c.hooks_->mask & kHookFrame) frameList_.stale = true;
    if (c.hooks_->mask & kHookLateFrame) lateList_.stale = true;
    if (c.hooks_->mask & kHookFixedStep) fixedList_.stale = true;
}

void Runtime::activate(Component& c) {
    // A component that dies before its onCreate gets no callbacks at all; destroyNow likewise
    // skips its onDestroy.
    if (c.dying_ && !c.created_) return;
    if (!c.created_) {
        // Set before the call, so an activation from inside onCreate does not run it a second
        // time.
        c.created_ = true;
        c.onCreate();
    }
    // Tested after onCreate, which may itself have disabled the component or its object.
    if (c.enabled_ && !c.live_ && c.object_->activeInHierarchy()) {
        c.live_ = true;
        if (c.started_) markStale(c);
        c.onEnable();
        // Switching off and on before the first frame can queue a component twice; firstFrameSteps
        // skips the second entry because started_ is set by then.
        if (!c.started_) pendingStart_.push_back(&c);
    }
}

void Runtime::deactivate(Component& c) {
    if (!c.live_) return;
    // Cleared before onDisable so that a nested call returns at the top.
    c.live_ = false;
    if (c.started_) markStale(c);
    c.stopAllSequences();
    c.onDisable();
}

void Runtime::scheduleSequences(Component& c) {
    // Keeps one entry per component however many sequences it starts; sequenceSteps clears the
    // flag when it drops the entry.
    if (c.scheduled_) return;
    c.scheduled_ = true;
    sequenceOwners_.push_back(&c);
}

// ---------------------------------------------------------------- the frame

void Runtime::frame(double unscaledDelta) {
    inFrame_ = true;
    time_.beginFrame(unscaledDelta);
    input_->beginFrame();
    // Comes after the clock has advanced, since it uses this frame's deltaTime, and before
    // firstFrameSteps, so a component starting in this frame gets no fixed step until the next.
    fixedSteps();
    runSystems(FrameStage::Input);
    firstFrameSteps();
    callStarted(frameList_);
    sequenceSteps();
    runSystems(FrameStage::Tweens);
    runSystems(FrameStage::Animation);
    callStarted(lateList_);
    runSystems(FrameStage::EndOfFrame);
    destroyQueued();
    if (requested_) {
        const std::string name = std::move(*requested_);
        // Emptied before loading, so a scene requested by a callback during the load is kept for
        // the next frame.
        requested_.reset();
        loadSceneNow(name);
    }
    inFrame_ = false;
}

void Runtime::rebuild(HookList& list) {
    list.running.clear();
    list.spans.clear();
    for (Component* c : list.all) {
        if (!c->live_ || !c->started_) continue;
        const ComponentHooks::Run run = c->hooks_->*list.run;
        // Only neighbours of the same type share a span, because merging others would change the
        // call order. Types A A B A give spans of 2, 1 and 1, beginning at 0, 2 and 3.
        if (list.spans.empty() || list.spans.back().run != run) list.spans.push_back({run, list.running.size(), 0});
        list.running.push_back(c);
        ++list.spans.back().count;
    }
    list.stale = false;
}

void Runtime::callStarted(HookList& list) {
    if (list.stale) rebuild(list);
    const size_t bound = list.all.size();  // one added during the step waits for the next frame
    for (size_t s = 0; s < list.spans.size(); ++s) {
        const HookList::Span span = list.spans[s];
        Component* const* first = list.running.data() + span.begin;
        // `done` is how many of the span were called. If B in A B C switches something off, done
        // is 2, and the walk resumes in `all` just after B.
        const size_t done = span.run(first, span.count, list.stale);
        // Someone was switched on or off: who is live is no longer what `running` says.
        if (list.stale) return callStartedAfter(list, first[done - 1], bound);
    }
}

// `last` is compared but not dereferenced, since it may already be freed.
void Runtime::callStartedAfter(HookList& list, const Component* last, size_t bound) {
    const auto at = std::find(list.all.begin(), list.all.end(), last);
    if (at == list.all.end()) return;  // it left the world inside its own step, and took our place with it
    // `all` may grow under the calls below (never shrink before step 11), so by index.
    for (size_t i = static_cast<size_t>(at - list.all.begin()) + 1; i < bound && i < list.all.size(); ++i) {
        Component* c = list.all[i];
        // Asked at the moment of the call: a component switched on by an earlier one still gets
        // its step in this walk.
        if (c->live_ && c->started_) (c->*list.step)();
    }
}

void Runtime::fixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    if (step <= 0) return;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The epsilon keeps
    // a rounding error from pushing a due step into the next frame.
    while (fixedAccumulator_ + kTimeEpsilon >= step) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        callStarted(fixedList_);
        runSystems(FrameStage::FixedStep);
    }
}

void Runtime::firstFrameSteps() {
    std::vector<Component*> pending;
    // Components activated by an onFirstFrame land in the emptied list and wait for the next
    // frame.
    pending.swap(pendingStart_);
    for (Component* c : pending) {
        // One that was switched off is dropped here; activate queues it again when it comes back.
        if (!c->live_ || c->started_) continue;
        c->started_ = true;
        // Makes the hook lists rebuild, so onFrame can follow onFirstFrame within the same frame.
        markStale(*c);
        c->onFirstFrame();
    }
}

void Runtime::sequenceSteps() {
    // Owners added while sequences resume are left for the next frame.
    const size_t count = sequenceOwners_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = sequenceOwners_[i]) c->resumeDueSequences(time_.time, time_.realtimeSinceStartup, time_.frameCount);
    std::erase_if(sequenceOwners_, [](Component* c) {
        if (!c->sequences().empty()) return false;
        c->scheduled_ = false;
        return true;
    });
}

void Runtime::destroyQueued() {
    for (auto& d : delayedDestroys_)
        if (Object* o = d.object.get(); o && time_.time + kTimeEpsilon >= d.due) {
            // Only marks and queues, running no game code, so the list being walked stays as it
            // is. The object itself goes in the rounds below.
            destroy(*o);
            d.object.reset();
        }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
    // on-destroy may destroy more; each round takes what was queued before it.
    for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
        std::vector<Object*> batch;
        batch.swap(destroyQueue_);
        destroyNow(std::move(batch));
    }
}

void Runtime::destroyNow(std::vector<Object*> roots) {
    // Every object of the subtrees, parents before children.
    std::vector<Object*> all;
    for (size_t i = 0; i < roots.size(); ++i) {
        std::vector<Object*> stack{roots[i]};
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            all.push_back(o);
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
        }
    }
    // Sorted by address for the binary searches below; duplicates arise when one root lies beneath
    // another.
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    // Creation order, which is also file order for a scene.
    std::vector<Object*> ordered;
    ordered.reserve(all.size());
    for (auto& o : objects_)
        if (std::binary_search(all.begin(), all.end(), o.get())) ordered.push_back(o.get());

    // All are marked before any callback runs, so destroy() on one of them from a callback returns
    // at once.
    for (Object* o : ordered) {
        o->dying_ = true;
        for (auto& c : o->components_) c->dying_ = true;
    }
    // Every onDisable comes before the first onDestroy, with all the objects still in memory.
    for (Object* o : ordered)
        for (auto& c : o->components_) deactivate(*c);
    for (Object* o : ordered)
        for (auto& c : o->components_)
            if (c->created_) c->onDestroy();

    // A dying parent is freed too, so only a surviving one needs its child list corrected.
    for (Object* o : ordered)
        if (o->parent_ && !o->parent_->dying_) std::erase(o->parent_->children_, o);
    auto dying = [](Component* c) { return c->dying_; };
    // `running` may still hold the removed components, so the list must be rebuilt before its next
    // walk.
    for (HookList* list : {&frameList_, &lateList_, &fixedList_})
        if (std::erase_if(list->all, dying) > 0) list->stale = true;
    std::erase_if(pendingStart_, dying);
    std::erase_if(sequenceOwners_, dying);
    std::erase_if(destroyQueue_, [&](Object* o) { return std::binary_search(all.begin(), all.end(), o); });
    // The memory goes last, after every callback has run.
    std::vector<std::unique_ptr<Object>> doomed;
    for (auto& o : objects_)
        if (std::binary_search(all.begin(), all.end(), o.get())) doomed.push_back(std::move(o));
    // Moving the owners out left nulls behind. They are removed first, so objects_ is whole again
    // when the destructors run.
    std::erase(objects_, nullptr);
    doomed.clear();
}

// ---------------------------------------------------------------- scenes

void Runtime::requestScene(std::string name) { requested_ = std::move(name); }

void Runtime::unloadScene() {
    // Systems hear of it while the scene's objects still exist.
    for (auto& [stage, sys] : stageSystems_) sys->sceneUnloading(*this);
    std::vector<Object*> sceneRoots;
    for (auto& o : objects_)
        if (!o->parent_ && !o->keepAlive_) sceneRoots.push_back(o.get());
    destroyNow(std::move(sceneRoots));
}

bool Runtime::loadSceneNow(const std::string& name, std::string* error) {
    std::string why;
    // Prepared before anything is unloaded, so a failure leaves the current scene untouched.
    std::shared_ptr<const SceneDesc> desc = scenes_->prepare(name, *assets_, why);
    if (!desc) {
        log("Scene :: " + name + " not loaded: " + why);
        if (error) *error = why;
        return false;
    }
    unloadScene();
    // Old objects saw their own scene's name in onDestroy; new ones see the new name in onCreate.
    sceneName_ = name;
    instantiate(*desc);
    log("Scene :: " + name + " loaded");
    return true;
}

std::vector<Object*> Runtime::instantiate(const SceneDesc& desc, Object* parent) {
    ++building_;
    SceneBuilder::Built built = SceneBuilder::build(*this, desc, parent);
    --building_;
    // Activated only once the whole tree is built, so onCreate can find its siblings. Going
    // through references skips components that an earlier callback destroyed.
    for (auto& r : built.components)
        if (Component* c = r.get(); c && c->object_->activeInHierarchy()) activate(*c);
    std::vector<Object*> roots;
    for (auto& r : built.roots)
        if (Object* o = r.get()) roots.push_back(o);
    return roots;
}

Object* Runtime::instantiateTemplate(const std::string& name, Object* parent) {
    std::string why;
    std::shared_ptr<const SceneDesc> desc = scenes_->prepareTemplate(name, *assets_, why);
    if (!desc) {
        log("Template :: " + name + " not made: " + why);
        return nullptr;
    }
    auto roots = instantiate(*desc, parent);
    // A template with several roots gives back only the first.
    return roots.empty() ? nullptr : roots.front();
}

Object* Runtime::instantiate(const Prefab& prefab, Object* parent) {
    if (!prefab) {
        log("Template :: an empty template was asked for");
        return nullptr;
    }
    auto made = instantiate(*prefab.desc, parent);
    return made.empty() ? nullptr : made.front();
}

Object& Runtime::copy(const Object& original, Object* parent) {
    ++building_;
    SceneBuilder::Built built = SceneBuilder::copy(*this, original, parent);
    --building_;
    for (auto& r : built.components)
        if (Component* c = r.get(); c && c->object_->activeInHierarchy()) activate(*c);
    return *built.roots.front().get();
}

}  // namespace engine
