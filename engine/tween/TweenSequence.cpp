/*
 * Builds a sequence by handing steps to the tween system, which stores them inside the sequence's
 * own tween in the order of these calls. Pauses and calls both become interval steps, which move
 * nothing.
 */
#include "engine/tween/TweenSequence.hpp"

#include "engine/core/Log.hpp"
#include "engine/tween/TweenBuilder.hpp"
#include "engine/tween/TweenSystem.hpp"

namespace engine {

TweenSequence& TweenSequence::append(const TweenBuilder& tween) {
    // Tweens are known by id within one system, so an id from another could name the wrong tween
    // here.
    if (&tween.system() != &system_) {
        log("Tween :: a sequence can only take tweens of its own runtime");
        return *this;
    }
    system_.adopt(id_, tween.id());
    return *this;
}

TweenSequence& TweenSequence::interval(float seconds) {
    Tween pause;
    pause.property = TweenProperty::Interval;
    pause.duration = seconds;
    pause.curve = Ease::Linear;
    system_.appendStep(id_, std::move(pause));
    return *this;
}

TweenSequence& TweenSequence::call(Component* owner, std::string operation) {
    Tween step;
    step.property = TweenProperty::Interval;
    // With no duration the step ends as soon as it is reached and passes the frame's remaining
    // time on, so a call takes no time from the sequence.
    step.duration = 0;
    step.onComplete = TweenCall(owner, std::move(operation));
    system_.appendStep(id_, std::move(step));
    return *this;
}

TweenSequence& TweenSequence::delay(float seconds) {
    if (Tween* t = system_.find(id_)) t->delay = TweenSystem::sanitizeSeconds(seconds);
    return *this;
}

TweenSequence& TweenSequence::loop(TweenLoop type, int loops) {
    if (Tween* t = system_.find(id_)) {
        t->loop = type == TweenLoop::None ? TweenLoop::None : TweenLoop::Loop;
        t->loops = loops < 0 ? -1 : loops;
    }
    return *this;
}

TweenSequence& TweenSequence::name(std::string name) {
    if (Tween* t = system_.find(id_)) t->name = std::move(name);
    return *this;
}

TweenSequence& TweenSequence::onComplete(Component* owner, std::string operation) {
    if (Tween* t = system_.find(id_)) t->onComplete = TweenCall(owner, std::move(operation));
    return *this;
}

}  // namespace engine
