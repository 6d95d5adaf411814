#include "engine/tween/TweenSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

long TweenSystem::add(Tween tween) {
    tween.id = nextId_++;
    tweens_.push_back(std::move(tween));
    return tweens_.back().id;
}

Tween* TweenSystem::find(long id) {
    for (auto& t : tweens_)
        if (t.id == id) return &t;
    return nullptr;
}

Vec4 TweenSystem::read(const Tween& t) const {
    Object* o = t.target.get();
    switch (t.property) {
        case TweenProperty::LocalScale: return Vec4(o->transform().localScale, 0);
        case TweenProperty::Position: return Vec4(o->transform().position(), 0);
        case TweenProperty::LocalPosition: return Vec4(o->transform().localPosition, 0);
        case TweenProperty::AnchoredPosition: {
            auto* r = o->get<UiRect>();
            return r ? Vec4(r->anchoredPosition, 0) : Vec4(0);
        }
    }
    return Vec4(0);
}

void TweenSystem::apply(Tween& t, float progress) {
    Object* o = t.target.get();
    const Vec4 v = t.from + (t.to - t.from) * progress;
    switch (t.property) {
        case TweenProperty::LocalScale: o->transform().localScale = Vec3(v); break;
        case TweenProperty::Position: o->transform().setPosition(Vec3(v)); break;
        case TweenProperty::LocalPosition: o->transform().localPosition = Vec3(v); break;
        case TweenProperty::AnchoredPosition:
            if (auto* r = o->get<UiRect>()) r->anchoredPosition = Vec3(v);
            break;
    }
}

namespace {
void callOwner(const Ref<Component>& owner, const std::string& op) {
    Component* c = owner.get();
    if (op.empty() || !c) return;
    std::string error;
    if (!callOperation(*c, op, {}, runtimeDecodeContext(), nullptr, &error)) log("Tween :: " + error);
}
}  // namespace

void TweenSystem::advance(Tween& t, float dt) {
    if (!t.started) {
        t.elapsed += dt;
        if (t.elapsed + 1e-6f < t.delay) return;
        dt = t.elapsed - t.delay;  // the rest of this frame goes to the tween itself
        t.elapsed = 0;
        t.started = true;
        t.from = read(t);
    }
    t.elapsed += dt;
    const bool instant = t.duration <= 0;
    float linear = instant ? 1.0f : std::min(1.0f, t.elapsed / t.duration);
    bool cycleDone = instant || t.elapsed + 1e-6f >= t.duration;
    const bool backwards = t.loop == TweenLoop::PingPong && (t.cycle % 2 == 1);
    float shown = backwards ? 1 - linear : linear;
    apply(t, ease(t.curve, shown));
    callOwner(t.owner, t.onUpdate);
    if (!cycleDone) return;
    if (t.loop == TweenLoop::None || instant) {
        t.finished = true;
        return;
    }
    ++t.cycle;
    if (t.loops >= 0 && t.cycle >= t.loops) {
        t.finished = true;
        return;
    }
    t.elapsed = std::fmod(t.elapsed, t.duration);
    if (t.loop == TweenLoop::Loop) apply(t, ease(t.curve, 0));
}

void TweenSystem::step(Runtime& runtime) {
    const float dt = runtime.time().deltaTime;
    // Tweens started by a completion call begin next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        if (tweens_[i].finished || tweens_[i].paused) continue;
        if (!tweens_[i].target) {
            tweens_[i].finished = true;
            continue;
        }
        advance(tweens_[i], dt);
        if (tweens_[i].finished && !tweens_[i].onComplete.empty()) {
            // The call may add tweens (and so move this vector): copy what it needs first.
            Ref<Component> owner = tweens_[i].owner;
            std::string op = tweens_[i].onComplete;
            callOwner(owner, op);
        }
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.finished; });
}

void TweenSystem::stopByName(Object& target, const std::string& name) {
    for (auto& t : tweens_)
        if (t.target.get() == &target && t.name == name) t.finished = true;
}

void TweenSystem::stopAll(Object& target) {
    for (auto& t : tweens_)
        if (t.target.get() == &target) t.finished = true;
}

void TweenSystem::pauseAll(Object& target) {
    for (auto& t : tweens_)
        if (t.target.get() == &target) t.paused = true;
}

void TweenSystem::resumeAll(Object& target) {
    for (auto& t : tweens_)
        if (t.target.get() == &target) t.paused = false;
}

int TweenSystem::countFor(const Object& target) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [&](const Tween& t) { return !t.finished && t.target.get() == &target; }));
}

// ---------------------------------------------------------------- builders

TweenBuilder& TweenBuilder::ease(Ease curve) {
    if (Tween* t = system_.find(id_)) t->curve = curve;
    return *this;
}
TweenBuilder& TweenBuilder::delay(float seconds) {
    if (Tween* t = system_.find(id_)) t->delay = seconds;
    return *this;
}
TweenBuilder& TweenBuilder::loop(TweenLoop type, int loops) {
    if (Tween* t = system_.find(id_)) {
        t->loop = type;
        t->loops = loops;
    }
    return *this;
}
TweenBuilder& TweenBuilder::name(std::string name) {
    if (Tween* t = system_.find(id_)) t->name = std::move(name);
    return *this;
}
TweenBuilder& TweenBuilder::onComplete(Component* owner, std::string operation) {
    if (Tween* t = system_.find(id_)) {
        t->owner = Ref<Component>(owner);
        t->onComplete = std::move(operation);
    }
    return *this;
}
TweenBuilder& TweenBuilder::onUpdate(Component* owner, std::string operation) {
    if (Tween* t = system_.find(id_)) {
        t->owner = Ref<Component>(owner);
        t->onUpdate = std::move(operation);
    }
    return *this;
}

namespace {
TweenBuilder start(Object& target, TweenProperty property, Vec3 goal, float duration) {
    TweenSystem& sys = target.runtime().system<TweenSystem>();
    Tween t;
    t.target = Ref<Object>(&target);
    t.property = property;
    t.to = Vec4(goal, 0);
    t.duration = duration;
    return TweenBuilder(sys, sys.add(std::move(t)));
}
}  // namespace

TweenBuilder scaleTo(Object& target, Vec3 scale, float duration) {
    return start(target, TweenProperty::LocalScale, scale, duration);
}
TweenBuilder moveTo(Object& target, Vec3 position, float duration) {
    return start(target, TweenProperty::Position, position, duration);
}
TweenBuilder moveLocalTo(Object& target, Vec3 position, float duration) {
    return start(target, TweenProperty::LocalPosition, position, duration);
}
TweenBuilder moveAnchoredTo(Object& target, Vec3 position, float duration) {
    return start(target, TweenProperty::AnchoredPosition, position, duration);
}
void stopTweens(Object& target) {
    if (auto* sys = target.runtime().findSystem<TweenSystem>()) sys->stopAll(target);
}

}  // namespace engine
