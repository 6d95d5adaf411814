#pragma once
// Runs every tween after the timed sequences of each frame. Tweens are started through the builder
// functions below and stopped by name or by target.
//
//   engine::scaleTo(*objTitle, scaleTitle, scaleTime_Title * 0.5f)
//       .ease(engine::Ease::Linear)
//       .onComplete(this, "EndScaleTitle");

#include <vector>

#include "engine/core/FrameSystem.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

class Runtime;
class Component;

class TweenSystem final : public FrameSystem {
public:
    static constexpr FrameStage kStage = FrameStage::Tweens;
    explicit TweenSystem(Runtime& runtime) : runtime_(runtime) {}

    long add(Tween tween);
    Tween* find(long id);
    void step(Runtime& runtime) override;
    void sceneUnloading(Runtime&) override {}

    void stopByName(Object& target, const std::string& name);
    void stopAll(Object& target);
    void pauseAll(Object& target);
    void resumeAll(Object& target);
    int countFor(const Object& target) const;
    size_t size() const { return tweens_.size(); }

private:
    void advance(Tween& t, float dt);
    void apply(Tween& t, float progress);
    Vec4 read(const Tween& t) const;

    Runtime& runtime_;
    std::vector<Tween> tweens_;
    long nextId_ = 1;
};

// A handle to a tween just added, to set its options in a chain.
class TweenBuilder {
public:
    TweenBuilder(TweenSystem& system, long id) : system_(system), id_(id) {}
    TweenBuilder& ease(Ease curve);
    TweenBuilder& delay(float seconds);
    TweenBuilder& loop(TweenLoop type, int loops = -1);
    TweenBuilder& name(std::string name);
    TweenBuilder& onComplete(Component* owner, std::string operation);
    TweenBuilder& onUpdate(Component* owner, std::string operation);
    long id() const { return id_; }

private:
    TweenSystem& system_;
    long id_;
};

TweenBuilder scaleTo(Object& target, Vec3 scale, float duration);
TweenBuilder moveTo(Object& target, Vec3 position, float duration);
TweenBuilder moveLocalTo(Object& target, Vec3 position, float duration);
TweenBuilder moveAnchoredTo(Object& target, Vec3 position, float duration);
void stopTweens(Object& target);

}  // namespace engine
