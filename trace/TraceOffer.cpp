#include "trace/TraceOffer.hpp"

#include "trace/TouchUI_MainControl.hpp"

engine::Ref<TraceButtonControl> TraceOffer::FindControl(engine::Runtime& runtime) {
    if (engine::Object* main = runtime.findWithTag("MainControl"))
        return engine::Ref<TraceButtonControl>(main->get<TraceButtonControl>());
    return {};
}

bool TraceOffer::RewardEnded(TraceButtonControl& trace) {
    // The reward runs as the controller's "ActiveResult"; its start names the letter just traced and
    // its end is when the child is free to choose what is offered.
    const bool rewarding = trace.isSequenceRunning("ActiveResult");
    if (rewarding && !wasRewarding_) rewardedLetter_ = trace.btnNowIndex;
    const bool ended = !rewarding && wasRewarding_;
    wasRewarding_ = rewarding;
    return ended;
}

bool TraceOffer::Busy(const TraceButtonControl* trace) {
    return trace && (trace->isGoMain || trace->isSequenceRunning("CreateTrace"));
}

void TraceOffer::PauseLetter(TraceButtonControl* trace, engine::Ref<engine::Object>& paused) {
    if (!trace) return;
    if (engine::Object* letter = trace->objNowTrace.get()) {
        letter->setActive(false);
        paused = letter->ref();
    }
}

void TraceOffer::ResumeLetter(engine::Ref<engine::Object>& paused) {
    engine::Object* letter = paused.get();
    paused = nullptr;
    if (!letter) return;
    letter->setActive(true);
    if (auto* control = letter->get<TouchUI_MainControl>()) control->ActiveGuide();
}
