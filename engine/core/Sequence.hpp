#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   engine::Sequence LoadingCtrl::MoveToScene() {
//       co_await wait(viewTime_LoadingAni);
//       ...
//   }
//   startSequence("MoveToScene", MoveToScene());
//
// A sequence starts eagerly: its first step runs before the call that made it returns. It suspends
// at its end so that its owner decides when the frame dies; the owner destroys it when it finishes,
// when it is stopped by name, when its object is deactivated or destroyed, and when the scene goes.
// Waits read game time, never a wall clock, so tests and the runner step them exactly.

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

class Sequence {
public:
    enum class WaitKind { None, Scaled, Realtime, NextFrame, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double due = 0;             // for Scaled and Realtime: the time at which the wait is over
        long waitFrame = 0;         // frame in which the wait began; a wait never ends in that frame
        std::function<bool()> predicate;
        bool executing = true;      // true while the body runs (eager start counts)
        bool cancelled = false;     // stopped while executing; destroyed once it suspends

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            executing = false;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    bool executing() const { return h_ && h_.promise().executing; }
    // Whether the current wait is over at this frame.
    bool ready(double time, double realtime, long frame) const;
    void resume();
    // Stops the sequence: destroys its frame now, or, while its body is running, as soon as it suspends.
    void stop();
    bool cancelled() const { return h_ && h_.promise().cancelled; }
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }

private:
    Handle h_;
};

// Awaitables; components reach them through wait(), waitRealtime(), nextFrame() and until().
struct WaitFor {
    double seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
