#pragma once
// A hand that shows the child what to do: it glides from where it rests to a target, taps there for a
// moment, tells the story's controller object that the demonstration is over ("EndAutoMoveHand") and
// goes back, hidden, to its resting place. The story content starts it.
//
//   hand (handTouch)
//     ├ UI_effhand        (Animation: the tapping hand)
//     └ UI_effhand_eff_01 (the tap effect)

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

class MoveTouchHand : public engine::Component {
  public:
    engine::Ref<engine::Object> GameController;
    engine::Ref<engine::Object> handTouch;
    engine::Ref<engine::Object> pointAutoSelected;
    float handMoveTime = 1;
    float handHitDelayTime = 1;
    engine::Ref<engine::AudioSource> sndMoveHand;
    engine::Vec3 posHandTouch_Org{0, 0, 0};

    void onFirstFrame() override;

    void SetTouchHand();
    void MoveHand();
    void EndMoveHand();

  private:
    engine::Sequence EndHitHand();
    // Plays or stops the tapping hand and shows or hides its tap effect.
    void tapping(bool on);
};
