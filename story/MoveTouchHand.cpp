/*
 * Runs a pointing hand through a demonstration: SetTouchHand puts it tapping at rest, MoveHand
 * glides it to the target, and the tween's end calls EndMoveHand, which starts the EndHitHand
 * sequence. That sequence waits, messages the controller and puts the hand away. The steps share
 * the hand reference and the resting position taken at the first frame.
 */
#include "story/MoveTouchHand.hpp"

#include "engine/anim/ClipPlayer.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/tween/TweenSystem.hpp"

void MoveTouchHand::onFirstFrame() {
    if (!handTouch) handTouch = object().ref();
    if (!sndMoveHand) sndMoveHand = engine::Ref<engine::AudioSource>(object().get<engine::AudioSource>());
    // Both SetTouchHand and EndHitHand return the hand to this spot, so it has to be taken before
    // the hand first moves.
    posHandTouch_Org = handTouch->transform().position();
}

// The two children are looked up independently, so a hand that lacks either one still shows the
// other.
void MoveTouchHand::tapping(bool on) {
    engine::Object* hand = handTouch.get();
    if (!hand) return;
    if (engine::Object* tap = hand->findChild("UI_effhand")) {
        if (auto* clip = tap->get<engine::ClipPlayer>()) {
            if (on)
                clip->Play();
            else
                clip->Stop();
        }
    }
    if (engine::Object* effect = hand->findChild("UI_effhand_eff_01")) effect->setActive(on);
}

void MoveTouchHand::SetTouchHand() {
    engine::Object* hand = handTouch.get();
    if (!hand) return;
    hand->transform().setPosition(posHandTouch_Org);
    hand->setActive(true);
    tapping(true);
}

void MoveTouchHand::MoveHand() {
    engine::Object* hand = handTouch.get();
    engine::Object* target = pointAutoSelected.get();
    if (!hand || !target) {
        engine::log("MoveTouchHand :: MoveHand - no hand or no target to glide to");
        return;
    }
    // The hand does not tap while it glides; EndMoveHand switches the tapping on again at the
    // target.
    tapping(false);
    if (auto* snd = sndMoveHand.get()) snd->Play();
    // Where the target is now: a target that moves on later is not followed.
    engine::moveTo(*hand, target->transform().position(), handMoveTime)
        .ease(engine::Ease::Linear)
        .onComplete(this, "EndMoveHand");
}

void MoveTouchHand::EndMoveHand() {
    tapping(true);
    startSequence("EndHitHand", EndHitHand());
}

engine::Sequence MoveTouchHand::EndHitHand() {
    // With the default times the controller hears about 2 s after MoveHand: 1 s of gliding and 1 s
    // of tapping.
    co_await wait(handHitDelayTime);
    if (engine::Object* controller = GameController.get()) {
        engine::log("EndHitHand :: SendMessage EndAutoMoveHand ==> GameController~~~~~~");
        engine::sendMessage(*controller, "EndAutoMoveHand");
    }
    // Looked up afresh after the wait and the message, since the hand may have gone in the
    // meantime.
    if (engine::Object* hand = handTouch.get()) {
        // Back first: the hand may be this component's own object, and hiding it ends this sequence.
        hand->transform().setPosition(posHandTouch_Org);
        hand->setActive(false);
    }
}

HANGUL_REGISTER(MoveTouchHand) {
    type.field("GameController", &MoveTouchHand::GameController)
        .field("handTouch", &MoveTouchHand::handTouch)
        .field("pointAutoSelected", &MoveTouchHand::pointAutoSelected)
        .field("handMoveTime", &MoveTouchHand::handMoveTime)
        .field("handHitDelayTime", &MoveTouchHand::handHitDelayTime)
        .field("sndMoveHand", &MoveTouchHand::sndMoveHand)
        .field("posHandTouch_Org", &MoveTouchHand::posHandTouch_Org)
        .op("SetTouchHand", &MoveTouchHand::SetTouchHand)
        .op("MoveHand", &MoveTouchHand::MoveHand)
        .op("EndMoveHand", &MoveTouchHand::EndMoveHand);
}
