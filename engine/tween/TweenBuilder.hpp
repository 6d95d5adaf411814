#pragma once
// A handle to a tween just started, to set its options in a chain:
//
//   engine::scaleTo(*objTitle, scaleTitle, 0.5f).ease(engine::Ease::Linear).onComplete(this, "EndScaleTitle");
//
// Options set in the same call chain take effect before the tween's first step. A handle to a tween
// that has ended changes nothing.

#include <string>

#include "engine/tween/Tween.hpp"

namespace engine {

class Component;
class TweenSystem;

class TweenBuilder {
public:
    TweenBuilder(TweenSystem& system, long id) : system_(system), id_(id) {}
    TweenBuilder& ease(Ease curve);
    TweenBuilder& delay(float seconds);
    // `loops` counts cycles (a ping-pong there and back is two); -1 runs forever, 0 runs one.
    TweenBuilder& loop(TweenLoop type, int loops = -1);
    TweenBuilder& name(std::string name);
    TweenBuilder& onComplete(Component* owner, std::string operation);
    // The operation may take one float: it gets the tween's value (value, fade and fill tweens) or
    // its eased progress (every other tween). Otherwise it is called with none.
    TweenBuilder& onUpdate(Component* owner, std::string operation);
    // Paths only: the object turns about z to face along the path (for flat, 2D scenes).
    TweenBuilder& orient();
    long id() const { return id_; }
    TweenSystem& system() const { return system_; }

private:
    TweenSystem& system_;
    long id_;
};

}  // namespace engine
