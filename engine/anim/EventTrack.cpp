/*
 * Turns a stretch of playing time into messages to an object. Times run on across loops rather
 * than wrapping, so an event's due time is its pass number times the length plus its own time.
 * Events must be sorted by time, as they are sent in list order.
 */
#include "engine/anim/EventTrack.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/TypeInfo.hpp"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;  // sums of 1/60 land a hair short of round numbers
}

void EventTrack::fire(Object& object, const std::vector<KeyedEvent>& events, double length, bool loop,
                      double from, double to, bool inclusive, const char* who,
                      const std::function<bool()>& stillOn) {
    if (events.empty() || length <= 0) return;
    double first = 0, last = 0;
    if (loop) {
        // An event keyed at the very end of a pass falls due as the next begins, so one pass
        // earlier is looked at too. Length 0.5 from 0.9 to 2.1 gives passes 0 to 4; an event at
        // 0.25 fires at 1.25 and 1.75.
        first = std::max(0.0, std::floor(from / length) - 1);
        last = std::floor((to + kTimeEpsilon) / length);
        first = std::max(first, last - kMaxLoopPasses);
    }
    // Counted apart from the pass number: past 2^53 passes, adding one no longer moves a double.
    for (int n = 0; n <= kMaxLoopPasses && first + n <= last; ++n) {
        const double pass = first + n;
        for (const auto& e : events) {
            const double due = pass * length + e.time;
            // The same epsilon at both ends keeps an event on the border of two frames from firing
            // twice.
            const bool after = inclusive ? due + kTimeEpsilon >= from : due > from + kTimeEpsilon;
            if (!after || due > to + kTimeEpsilon) continue;
            std::vector<Value> args;
            if (!e.arg.isNull()) args.push_back(e.arg);
            if (sendMessage(object, e.op, args) == 0)
                log(std::string(who) + " :: " + object.name() + " event " + e.op + " has no receiver");
            if (!stillOn()) return;
        }
    }
}

}  // namespace engine
