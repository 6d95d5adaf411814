#pragma once
// Tweens, pauses and calls that run one after another, as one tween of the object it was made for:
//
//   engine::sequence(*card)
//       .append(engine::scaleTo(*card, big, 0.3f).ease(engine::Ease::OutBack))
//       .interval(0.5f)
//       .call(this, "PlayVoice")
//       .append(engine::moveTo(*card, home, 0.4f))
//       .onComplete(this, "CardHome");
//
// An appended tween leaves the running tweens and waits for its turn; set its options before
// appending it. Its own delay, loops and calls still apply inside the sequence. Time left over when
// a step ends mid-frame goes to the next step in the same frame. The whole sequence stops, pauses
// and resumes with its object's tweens; a step whose own target is gone lets its time pass silently.
// Looping restarts the sequence with every step back at its start value; sequences do not ping-pong
// (asking for it loops them).

#include <string>

#include "engine/tween/Tween.hpp"

namespace engine {

class Component;
class TweenBuilder;
class TweenSystem;

class TweenSequence {
public:
    TweenSequence(TweenSystem& system, long id) : system_(system), id_(id) {}
    TweenSequence& append(const TweenBuilder& tween);
    TweenSequence& interval(float seconds);
    // A registered operation of `owner`, without arguments, called when the sequence gets here.
    TweenSequence& call(Component* owner, std::string operation);
    // Before the first step.
    TweenSequence& delay(float seconds);
    TweenSequence& loop(TweenLoop type, int loops = -1);
    TweenSequence& name(std::string name);
    TweenSequence& onComplete(Component* owner, std::string operation);
    long id() const { return id_; }

private:
    TweenSystem& system_;
    long id_;
};

}  // namespace engine
