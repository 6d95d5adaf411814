#pragma once
// What a trace scene's offers of something placed over it (a painting, a story) have in common:
// finding the scene's controller, noticing the end of a letter's reward, and switching the letter
// being traced off while the placed thing is up and back on, from its demonstration, afterwards.

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "trace/TraceButtonControl.hpp"

class TraceOffer {
  public:
    // The scene's trace controller, found by the "MainControl" tag.
    static engine::Ref<TraceButtonControl> FindControl(engine::Runtime& runtime);

    // True on the first frame after a reward ("ActiveResult") has ended; rewardedLetter() is then
    // the letter it rewarded.
    bool RewardEnded(TraceButtonControl& trace);
    int rewardedLetter() const { return rewardedLetter_; }

    // Nothing may be placed while leaving or while the next letter is about to appear.
    static bool Busy(const TraceButtonControl* trace);
    // Switches the letter being traced off and remembers it in paused.
    static void PauseLetter(TraceButtonControl* trace, engine::Ref<engine::Object>& paused);
    // Brings the paused letter back, starting over from its demonstration, and forgets it.
    static void ResumeLetter(engine::Ref<engine::Object>& paused);

  private:
    bool wasRewarding_ = false;
    int rewardedLetter_ = -1;
};
