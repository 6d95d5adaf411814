#pragma once
// Fires the keyed events a clip or an animator state passes between two of its times, in the order
// they fall: those in (from, to], plus `from` itself when the clip or state was just entered; once per
// pass of a looping one, even when one long frame covers several passes (at most kMaxLoopPasses).

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/KeyedEvent.hpp"

namespace engine {

class Object;

class EventTrack {
  public:
    static constexpr int kMaxLoopPasses = 100;

    // `who` starts the log line of an event nobody takes ("Animator", "Animation"); `stillOn` is asked
    // after every call, since a receiver may stop or move the player.
    static void fire(Object& object, const std::vector<KeyedEvent>& events, double length, bool loop,
                     double from, double to, bool inclusive, const char* who,
                     const std::function<bool()>& stillOn);
};

}  // namespace engine
