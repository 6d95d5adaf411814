#pragma once
// Plays an AnimatorController on its object: one current state, moved on by parameters, triggers and
// exit times, calling the state's keyed operations on the object's components as it passes them.
//
// It evaluates in the animation stage (after the tweens), so whatever on-frame, sequences and tweens
// set in a frame is seen in that same frame: first the current state's transitions (the first that
// holds wins; at most one a frame), then the state's clock moves on by scaled time × speed, the events
// it passed fire, and the state's clip is shown at the new time. States switch cleanly: nothing is
// blended, and what the new state's clip does not animate stays where the old one left it.
// Disabling forgets the state; the next enable starts again from the default state and defaults.
// Switched off (or never yet on), it is recorded but deaf: triggers, values and Play asked for then are
// dropped, so nothing set while off fires when it comes back on.
//
// Every request is recorded, controller or not: scenes often use an animator with no controller only
// as a flag that other components set and tests read.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/ClipBinding.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/RecentRecords.hpp"
#include "engine/reflect/Value.hpp"

namespace engine {

class Animator : public Component, public Animated {
  public:
    // Assigning it directly takes effect at the next call or evaluation; setController at once.
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;

    enum class Request {
        SetTrigger,
        ResetTrigger,
        SetInteger,
        SetFloat,
        SetBool,
        Play,
        Rebind,
        SetController
    };
    struct Record {
        Request request;
        std::string name;  // parameter, state or controller name ("" for Rebind / no controller)
        Value value;       // the value set, or Play's normalized time; null otherwise
        double time;       // scaled game time of the request
    };

    void onEnable() override;
    void onDisable() override;
    void animate() override;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value);
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const;  // triggers read as set / not set

    // Jumps to a state. Asking for the state it is already in lets it play on; give a normalized
    // time to restart or seek.
    void Play(const std::string& state);
    void Play(const std::string& state, float normalizedTime);
    bool IsInState(const std::string& state) const;
    // Back to the default state, parameters at their defaults, triggers unset.
    void Rebind();
    void setController(std::shared_ptr<AnimatorController> next);

    // "" without a controller.
    const std::string& currentState() const;
    // Seconds into the current state, and that over its length; a looping state counts on past 1.
    double stateTime() const { return stateTime_; }
    double normalizedTime() const;

    const RecentRecords<Record>& history() const { return history_; }
    // "SetInteger Stars 3", "Play Jump", "Rebind".
    static std::string describe(const Record& record);

  private:
    void record(Request request, std::string name, Value value = {});
    void sync();
    void bind();
    void enter(int state, double atTime);
    // The parameter's index if it exists and has one of the types; logs otherwise.
    int param(const std::string& name, AnimatorController::ParamType a,
              AnimatorController::ParamType b) const;
    int param(const std::string& name, AnimatorController::ParamType type) const {
        return param(name, type, type);
    }
    void setValue(const std::string& name, AnimatorController::ParamType type, double value);
    bool holds(const AnimatorController::Transition& t) const;
    void evaluate(double delta);
    void fireEvents(const std::shared_ptr<AnimatorController>& ctl, int state, double from, double to,
                    bool inclusive);
    void showPose();

    std::shared_ptr<AnimatorController> bound_;
    std::vector<double> values_;
    int state_ = -1;
    double stateTime_ = 0;
    bool entered_ = false;  // no evaluation has run in this state yet: events at its start time are due
    unsigned long entries_ =
        0;  // counts state entries, so an event that moves the animator ends the old state's
    double lastTime_ = 0;
    RecentRecords<Record> history_;
    ClipBinding pose_;
};

}  // namespace engine
