/*
 * Turns three pointer events into one call on the popup. The two flags tell them apart: only a
 * press has isTouchDown set, and only an exit has isSelectPointer unset.
 */
#include "shell/KidsLockPictureTouch.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "shell/KidsLockPopupCtrl.hpp"

void KidsLockPictureTouch::Send(bool isTouchDown, bool isSelectPointer) {
    // Without a popup the event is dropped, and the log names the picture.
    if (auto* popup = popupCtrl.get())
        popup->OnTouched(index, isTouchDown, isSelectPointer);
    else
        engine::log("KidsLockPictureTouch :: " + object().name() + " - popupCtrl is null........");
}

void KidsLockPictureTouch::onPointerDown(engine::PointerEventData&) {
    Send(true, true);
}
void KidsLockPictureTouch::onPointerUp(engine::PointerEventData&) {
    Send(false, true);
}
// Sliding off during a running hold makes the check empty its bar.
void KidsLockPictureTouch::onPointerExit(engine::PointerEventData&) {
    Send(false, false);
}

HANGUL_REGISTER(KidsLockPictureTouch) {
    type.field("popupCtrl", &KidsLockPictureTouch::popupCtrl).field("index", &KidsLockPictureTouch::index);
}
