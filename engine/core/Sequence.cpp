#include "engine/core/Sequence.hpp"

#include <cmath>
#include <exception>

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;  // sums of 1/60 land a hair short of round numbers

// A wait's seconds as the decimal they were written in. Scene fields are floats, and 0.4f is a hair over
// 0.4: waited as it stands, that hair costs a whole frame at every wait of a sequence. Every wait and
// delayed call passes through here, so every field a wait reads is read the same way.
double writtenSeconds(double seconds) { return std::round(seconds * 1e6) / 1e6; }

void beginWait(Sequence::promise_type& p, Sequence::WaitKind kind) {
    p.wait = kind;
    p.executing = false;
    p.predicate = nullptr;
    Runtime* rt = Runtime::currentOrNull();
    p.waitFrame = rt ? rt->time().frameCount : 0;
}
}  // namespace

void Sequence::promise_type::unhandled_exception() {
    // Game code does not throw; if something below it does, say so and end this sequence only.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        log(std::string("Sequence :: stopped by an exception: ") + e.what());
    } catch (...) {
        log("Sequence :: stopped by an unknown exception");
    }
    executing = false;
}

bool Sequence::ready(double time, double realtime, long frame) const {
    if (done()) return false;
    const promise_type& p = h_.promise();
    if (p.cancelled || frame <= p.waitFrame) return false;
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::Scaled: return time + kTimeEpsilon >= p.due;
        case WaitKind::Realtime: return realtime + kTimeEpsilon >= p.due;
        case WaitKind::Until: return !p.predicate || p.predicate();
    }
    return false;
}

void Sequence::resume() {
    if (done()) return;
    // The body may start sequences on its owner and so move this Sequence object; touch only the
    // handle, which stays put, and let the owner tidy up afterwards.
    Handle h = h_;
    h.promise().executing = true;
    h.resume();
}

void Sequence::stop() {
    if (!h_) return;
    if (h_.promise().executing) {
        h_.promise().cancelled = true;
        return;
    }
    reset();
}

void WaitFor::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    beginWait(p, realtime ? Sequence::WaitKind::Realtime : Sequence::WaitKind::Scaled);
    Runtime* rt = Runtime::currentOrNull();
    const double now = rt ? (realtime ? rt->time().realtimeSinceStartup : rt->time().time) : 0;
    p.due = now + writtenSeconds(seconds);
}

void WaitNextFrame::await_suspend(Sequence::Handle h) const { beginWait(h.promise(), Sequence::WaitKind::NextFrame); }

void WaitUntil::await_suspend(Sequence::Handle h) {
    beginWait(h.promise(), Sequence::WaitKind::Until);
    h.promise().predicate = std::move(predicate);
}

}  // namespace engine
