/*
 * Plays an animator controller's states on an object. Scripts set parameters and ask for states;
 * once a frame animate() takes at most one transition, moves the state's clock on, fires events
 * and shows the clip at the new time. bound_ is the controller in use, which values_ and state_
 * index into; the public controller field may differ from it until sync() notices and binds again.
 * Requests go into the history first, even those a switched-off animator then ignores. Event
 * receivers may call back in, so entries_ and bound_ show a running evaluation whether its state
 * was left.
 */
#include "engine/anim/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/EventTrack.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;  // sums of 1/60 land a hair short of round numbers
using ParamType = AnimatorController::ParamType;
using Mode = AnimatorController::Mode;

const char* requestName(Animator::Request r) {
    switch (r) {
        case Animator::Request::SetTrigger:
            return "SetTrigger";
        case Animator::Request::ResetTrigger:
            return "ResetTrigger";
        case Animator::Request::SetInteger:
            return "SetInteger";
        case Animator::Request::SetFloat:
            return "SetFloat";
        case Animator::Request::SetBool:
            return "SetBool";
        case Animator::Request::Play:
            return "Play";
        case Animator::Request::Rebind:
            return "Rebind";
        case Animator::Request::SetController:
            return "SetController";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers that check
    // enum switches can report a request without a name.
    return "?";
}
}  // namespace

// One line for a recorded request. An empty name or a null value is left out along with its space.
std::string Animator::describe(const Record& r) {
    std::string s = requestName(r.request);
    if (!r.name.empty()) s += " " + r.name;
    if (!r.value.isNull()) s += " " + r.value.toText();
    return s;
}

void Animator::record(Request request, std::string name, Value value) {
    history_.push_back(Record{request, std::move(name), std::move(value), runtime().time().time});
}

// The controller field can be assigned directly, so the methods that act on the state call this
// first. It compares pointers only: the same controller again does not restart anything.
void Animator::sync() {
    if (controller != bound_) bind();
}

// Starts over with the current controller: parameters at their defaults, the default state at time
// 0. Without a controller there are no values and no state.
void Animator::bind() {
    bound_ = controller;
    values_.clear();
    state_ = -1;
    stateTime_ = 0;
    entered_ = false;
    // The clock starts now, so time that passed before the binding is not played.
    lastTime_ = runtime().time().time;
    if (!bound_) return;
    // Kept in the order of the controller's parameters, because parameterIndex() and the
    // conditions' parameter numbers are used directly as indices here.
    for (auto& p : bound_->parameters) values_.push_back(p.defaultValue);
    enter(bound_->defaultState, 0);
}

void Animator::enter(int state, double atTime) {
    // A controller made in code may have no states (files always have one): then there is none to be in.
    if (!bound_ || state < 0 || static_cast<size_t>(state) >= bound_->states.size()) state = -1;
    state_ = state;
    stateTime_ = atTime;
    entered_ = true;
    // Counts entries rather than changes of state, so entering the same state again is noticed
    // too.
    ++entries_;
}

void Animator::onEnable() {
    sync();
    // Needed even after sync(): a controller given through setController() while switched off is
    // already bound, and the time spent off would otherwise be played at once.
    lastTime_ = runtime().time().time;
    runtime().system<AnimationSystem>().add(*this);
}

// Forgets the binding as well as the state, so the next sync() binds afresh and the animator
// restarts from its default state.
void Animator::onDisable() {
    runtime().system<AnimationSystem>().remove(*this);
    pose_.clear();
    bound_ = nullptr;
    values_.clear();
    state_ = -1;
    stateTime_ = 0;
}

void Animator::animate() {
    sync();
    const double now = runtime().time().time;
    const double elapsed = std::max(0.0, now - lastTime_);
    // Moves on even at speed 0, so a held animator does not catch up later.
    lastTime_ = now;
    // Playing backwards is not something a state can do; a negative or broken speed holds it still.
    const double rate = std::isfinite(speed) && speed > 0 ? static_cast<double>(speed) : 0.0;
    // At speed 2 a frame of 0.02 s moves the state by 0.04 s. The pose comes after this, so a
    // transition taken now is visible in the same frame.
    evaluate(elapsed * rate);
    showPose();
}

void Animator::showPose() {
    // Tested again after evaluate(), because an event receiver may have switched the animator off
    // or taken its controller away.
    if (!bound_ || state_ < 0 || !isActiveAndEnabled()) return;
    const auto& clip = bound_->states[static_cast<size_t>(state_)].clip;
    if (!clip) return;
    // Binding is repeated only when the clip changes; two states that share a clip share the
    // binding.
    if (pose_.clip() != clip.get()) pose_.bind(object(), clip);
    pose_.apply(stateTime_);
}

// ---------------------------------------------------------------- parameters

int Animator::param(const std::string& name, ParamType a, ParamType b) const {
    // Having no controller is not logged; an unknown name or a wrong type is. The callers treat -1
    // as nothing to read or write.
    if (!bound_) return -1;
    const int i = bound_->parameterIndex(name);
    if (i < 0) {
        log("Animator :: " + object().name() + " has no parameter " + name);
        return -1;
    }
    const ParamType t = bound_->parameters[static_cast<size_t>(i)].type;
    if (t != a && t != b) {
        log("Animator :: " + object().name() + " parameter " + name + " is of type " +
            AnimatorController::typeName(t) + ", not " + AnimatorController::typeName(a));
        return -1;
    }
    return i;
}

// Values of all parameter types are kept as doubles, with triggers and bools as 1 or 0. The type
// must match exactly: SetInteger() on a float parameter is logged and changes nothing.
void Animator::setValue(const std::string& name, ParamType type, double value) {
    // Switched off, it hears nothing: a trigger kept from then would fire long after it was meant.
    if (!isActiveAndEnabled()) return;
    sync();
    if (int i = param(name, type); i >= 0) values_[static_cast<size_t>(i)] = value;
}

void Animator::SetTrigger(const std::string& name) {
    record(Request::SetTrigger, name);
    setValue(name, ParamType::Trigger, 1);
}

void Animator::ResetTrigger(const std::string& name) {
    record(Request::ResetTrigger, name);
    setValue(name, ParamType::Trigger, 0);
}

void Animator::SetInteger(const std::string& name, int value) {
    record(Request::SetInteger, name, value);
    setValue(name, ParamType::Int, value);
}

void Animator::SetFloat(const std::string& name, float value) {
    record(Request::SetFloat, name, value);
    setValue(name, ParamType::Float, value);
}

void Animator::SetBool(const std::string& name, bool value) {
    record(Request::SetBool, name, value);
    setValue(name, ParamType::Bool, value ? 1 : 0);
}

// Gives 0 when no controller is bound or the parameter is missing or of another type.
int Animator::GetInteger(const std::string& name) const {
    const int i = param(name, ParamType::Int);
    return i < 0 ? 0 : static_cast<int>(values_[static_cast<size_t>(i)]);
}

float Animator::GetFloat(const std::string& name) const {
    const int i = param(name, ParamType::Float);
    return i < 0 ? 0.0f : static_cast<float>(values_[static_cast<size_t>(i)]);
}

// A trigger can be read as well: true from when it is set until a transition uses it or
// ResetTrigger() clears it.
bool Animator::GetBool(const std::string& name) const {
    const int i = param(name, ParamType::Bool, ParamType::Trigger);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

// ---------------------------------------------------------------- states

void Animator::Play(const std::string& state) {
    record(Request::Play, state);
    if (!isActiveAndEnabled()) return;
    sync();
    if (!bound_) return;
    const int i = bound_->stateIndex(state);
    if (i < 0) {
        log("Animator :: " + object().name() + " has no state " + state);
        return;
    }
    // Asking for the state already playing lets it run on; the overload with a time enters it
    // again.
    if (i != state_) enter(i, 0);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    record(Request::Play, state, normalizedTime);
    if (!isActiveAndEnabled()) return;
    sync();
    if (!bound_) return;
    const int i = bound_->stateIndex(state);
    if (i < 0) {
        log("Animator :: " + object().name() + " has no state " + state);
        return;
    }
    const auto& s = bound_->states[static_cast<size_t>(i)];
    // A fraction of the state's length: 0.25 of a 2 s state starts at 0.5 s. Negative and
    // non-finite values become 0. Only a state that does not loop is capped at 1; a looping one
    // given 2.5 starts at 5 s.
    double at = std::isfinite(normalizedTime) ? std::max(0.0, static_cast<double>(normalizedTime)) : 0.0;
    if (!s.loop) at = std::min(at, 1.0);
    enter(i, at * s.length);
}

bool Animator::IsInState(const std::string& state) const {
    // Without the first test, an empty name would match when there is no state, since
    // currentState() then returns an empty string.
    return state_ >= 0 && currentState() == state;
}

void Animator::Rebind() {
    record(Request::Rebind, "");
    // Called directly, because sync() would do nothing while the controller is unchanged.
    bind();
}

void Animator::setController(std::shared_ptr<AnimatorController> next) {
    // The name is read before next is moved from in the line below.
    record(Request::SetController, next ? next->name : std::string());
    controller = std::move(next);
    bind();
}

// The reference points into the bound controller, so copy the name if it must outlive a change of
// controller.
const std::string& Animator::currentState() const {
    static const std::string none;
    return bound_ && state_ >= 0 ? bound_->states[static_cast<size_t>(state_)].name : none;
}

double Animator::normalizedTime() const {
    if (!bound_ || state_ < 0) return 0;
    // Not wrapped: 5 s into a looping 2 s state gives 2.5.
    return stateTime_ / bound_->states[static_cast<size_t>(state_)].length;
}

// ---------------------------------------------------------------- evaluation

bool Animator::holds(const AnimatorController::Transition& t) const {
    const auto& s = bound_->states[static_cast<size_t>(state_)];
    // The exit time is a fraction of the length, measured on the unwrapped clock: 1.5 in a looping
    // 2 s state means 3 s after its start.
    if (t.exitTime && stateTime_ + kTimeEpsilon < *t.exitTime * s.length) return false;
    // All conditions must hold. A transition with neither conditions nor an exit time is taken at
    // the first check.
    for (const auto& c : t.conditions) {
        const double v = values_[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case Mode::If:
                ok = v != 0;
                break;
            case Mode::IfNot:
                ok = v == 0;
                break;
            case Mode::Equals:
                ok = v == c.value;
                break;
            case Mode::NotEqual:
                ok = v != c.value;
                break;
            case Mode::Greater:
                ok = v > c.value;
                break;
            case Mode::Less:
                ok = v < c.value;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::evaluate(double delta) {
    // Held for the whole evaluation: an event may swap the controller out from under it.
    const std::shared_ptr<AnimatorController> ctl = bound_;
    if (!ctl || state_ < 0) return;

    // Transitions are tried in order, before the clock moves, and the first that holds wins. A
    // state that reaches its exit time in this frame is therefore left in the next, and the new
    // state gets that whole frame's delta.
    for (const auto& t : ctl->states[static_cast<size_t>(state_)].transitions) {
        if (!holds(t)) continue;
        // Only the triggers named by the transition taken are used up; others stay set for a later
        // frame.
        for (const auto& c : t.conditions)
            if (ctl->parameters[static_cast<size_t>(c.parameter)].type == ParamType::Trigger)
                values_[static_cast<size_t>(c.parameter)] = 0;
        enter(t.target, 0);
        break;
    }
    // The transition's target may have been out of range, which enter() turns into no state.
    if (state_ < 0) return;

    const auto& s = ctl->states[static_cast<size_t>(state_)];
    const double from = stateTime_;
    double to = from + delta;
    // A 1 s state at 0.99 with a delta of 0.02 stops at 1 and stays there, while a looping state's
    // clock keeps growing.
    if (!s.loop) to = std::min(to, s.length);
    // The time and the entered_ flag are settled before events fire: a receiver that calls Play()
    // sets both anew, and writing them afterwards would undo that.
    stateTime_ = to;
    const bool inclusive = entered_;
    entered_ = false;
    fireEvents(ctl, state_, from, to, inclusive);
}

void Animator::fireEvents(const std::shared_ptr<AnimatorController>& ctl, int state, double from, double to,
                          bool inclusive) {
    const auto& s = ctl->states[static_cast<size_t>(state)];
    // Both tests are needed: binding to no controller leaves the count as it was, and re-entering
    // a state leaves the controller as it was.
    const unsigned long entry = entries_;
    // The receiver may have moved this animator on, swapped its controller or switched it off.
    EventTrack::fire(object(), s.events, s.length, s.loop, from, to, inclusive, "Animator",
                     [&] { return entries_ == entry && bound_ == ctl && isActiveAndEnabled(); });
}

}  // namespace engine

using engine::Animator;

HANGUL_REGISTER(Animator) {
    // controller is exposed as a plain field, so it can change without setController(); sync() is
    // what picks that up. Play has two forms, so each needs overload to pick its signature.
    type.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .op("SetTrigger", &Animator::SetTrigger)
        .op("ResetTrigger", &Animator::ResetTrigger)
        .op("SetInteger", &Animator::SetInteger)
        .op("SetFloat", &Animator::SetFloat)
        .op("SetBool", &Animator::SetBool)
        .op("GetInteger", &Animator::GetInteger)
        .op("GetFloat", &Animator::GetFloat)
        .op("GetBool", &Animator::GetBool)
        .op("Play", engine::overload<const std::string&>(&Animator::Play))
        .op("Play", engine::overload<const std::string&, float>(&Animator::Play))
        .op("IsInState", &Animator::IsInState)
        .op("Rebind", &Animator::Rebind)
        .op("setController", &Animator::setController);
}
