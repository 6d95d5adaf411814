/*
 * Turns the press and release of its UI element into one bool message to objControl, answered in
 * the colouring scene by ColoringTouchControl::IsTouchDown.
 */
#include "coloring/TouchUIObject_UpDown.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/reflect/Value.hpp"

void TouchUIObject_UpDown::Send(bool isDown) {
    engine::Object* receiver = objControl.get();
    // With no receiver set, the press or release is dropped silently.
    if (!receiver) return;
    const engine::Value args[] = {isDown};
    engine::sendMessage(*receiver, "IsTouchDown", args);
}

void TouchUIObject_UpDown::onPointerDown(engine::PointerEventData&) { Send(true); }

void TouchUIObject_UpDown::onPointerUp(engine::PointerEventData&) { Send(false); }

HANGUL_REGISTER(TouchUIObject_UpDown) { type.field("objControl", &TouchUIObject_UpDown::objControl); }
