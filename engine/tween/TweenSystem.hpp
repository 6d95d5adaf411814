#pragma once
// Runs every tween after the timed sequences of each frame, in one pass over one vector. Tweens are
// started through the functions below and stopped by name or by target:
//
//   engine::scaleTo(*objTitle, scaleTitle, scaleTime_Title * 0.5f)
//       .ease(engine::Ease::Linear)
//       .onComplete(this, "EndScaleTitle");
//
// The start value is read when the delay has passed; the first step is in the tween stage of the
// frame the tween starts in, so a tween started before that stage counts that frame's time. Tweens
// started by a call from a running tween begin in the next frame. A tween whose target is destroyed
// ends silently, without its completion call.

#include <string>
#include <vector>

#include "engine/core/FrameSystem.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenBuilder.hpp"
#include "engine/tween/TweenSequence.hpp"

namespace engine {

class Runtime;
class Component;
class Object;

class TweenSystem final : public FrameSystem {
public:
    static constexpr FrameStage kStage = FrameStage::Tweens;
    explicit TweenSystem(Runtime& runtime) : runtime_(runtime) {}

    long add(Tween tween);
    // A running tween or a step waiting in a sequence; nullptr once it has ended.
    Tween* find(long id);
    // Moves a running tween into a sequence as its last step; false if either is not there.
    bool adopt(long sequenceId, long tweenId);
    bool appendStep(long sequenceId, Tween step);
    void step(Runtime& runtime) override;
    void sceneUnloading(Runtime&) override {}

    void stopByName(Object& target, const std::string& name);
    void stopAll(Object& target);
    void pauseAll(Object& target);
    void resumeAll(Object& target);
    int countFor(const Object& target) const;
    size_t size() const { return tweens_.size(); }

    // The curve of tweens started from now on without one of their own (OutExpo unless changed).
    void setDefaultEase(Ease curve) { defaultEase_ = curve; }
    Ease defaultEase() const { return defaultEase_; }

    // Negative and not-a-number times count as zero.
    static float sanitizeSeconds(float seconds) { return seconds >= 0 ? seconds : 0.0f; }

private:
    struct Advance {
        bool done = false;
        double leftover = 0;  // seconds of the step not used by this tween
        float reported = 0;   // what an update call that takes a number gets
    };
    Advance advance(Tween& t, double dt);
    void stepTween(size_t index, double dt);
    void stepSequence(size_t index, double dt);
    void capture(Tween& t);
    float apply(Tween& t, float eased);
    void rewind(Tween& sequence);

    Runtime& runtime_;
    std::vector<Tween> tweens_;
    long nextId_ = 1;
    Ease defaultEase_ = Ease::OutExpo;
};

// Durations are seconds of scaled time (1 s unless given); a zero duration ends at the first step.
TweenBuilder scaleTo(Object& target, Vec3 scale, float duration = 1);
TweenBuilder moveTo(Object& target, Vec3 position, float duration = 1);
TweenBuilder moveLocalTo(Object& target, Vec3 position, float duration = 1);
TweenBuilder moveAnchoredTo(Object& target, Vec3 position, float duration = 1);
// Relative moves: the offset is added to wherever the object is when the tween starts.
TweenBuilder moveBy(Object& target, Vec3 offset, float duration = 1);
TweenBuilder moveLocalBy(Object& target, Vec3 offset, float duration = 1);
TweenBuilder moveAnchoredBy(Object& target, Vec3 offset, float duration = 1);
// Euler angles in degrees, interpolated as numbers from the angles read at the start (each in
// [0, 360)): 0 to 360 turns once, and rotateBy 720 about z turns twice.
TweenBuilder rotateTo(Object& target, Vec3 degrees, float duration = 1);
TweenBuilder rotateLocalTo(Object& target, Vec3 degrees, float duration = 1);
TweenBuilder rotateBy(Object& target, Vec3 degrees, float duration = 1);
TweenBuilder rotateLocalBy(Object& target, Vec3 degrees, float duration = 1);
// UI: the colour of the object's UiImage, or of its UiText when it has no image. A fade moves only
// the alpha of that colour; an object with neither image nor text fades its CanvasGroup. Without
// the component the tween runs its time and changes nothing.
TweenBuilder colorTo(Object& target, Color color, float duration = 1);
TweenBuilder fadeTo(Object& target, float alpha, float duration = 1);
TweenBuilder fillTo(Object& target, float amount, float duration = 1);
// A number of its own from `from` to `to`, handed to the update call; the target is only whose
// tween it is (for stopping and pausing).
TweenBuilder valueTo(Object& target, float from, float to, float duration = 1);
// Through the points in order, from wherever the object is at the start, in straight lines at an
// even speed; the ease applies to the progress along the whole path.
TweenBuilder movePath(Object& target, std::vector<Vec3> points, float duration = 1);
TweenBuilder moveLocalPath(Object& target, std::vector<Vec3> points, float duration = 1);
TweenSequence sequence(Object& target);

void stopTweens(Object& target);
void stopTweens(Object& target, const std::string& name);
void pauseTweens(Object& target);
void resumeTweens(Object& target);

}  // namespace engine
