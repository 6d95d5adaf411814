/*
 * Polls objTrigger each frame and sends msgSend to objActive once, with isActive as the latch that
 * blocks further sends until onEnable or SetInit clears it.
 */
#include "common/ActiveObjectCtrl.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/reflect/TypeInfo.hpp"

void ActiveObjectCtrl::onEnable() {
    isActive = false;
}

void ActiveObjectCtrl::SetInit() {
    isActive = false;
}

void ActiveObjectCtrl::onFrame() {
    engine::Object* trigger = objTrigger.get();
    engine::Object* target = objActive.get();
    if (!trigger || !target || isActive || !trigger->activeInHierarchy()) return;
    // Latched before sending, so a SetInit made while the message is handled is not overwritten
    // afterwards.
    isActive = true;
    engine::sendMessage(*target, msgSend);
}

HANGUL_REGISTER(ActiveObjectCtrl) {
    type.field("objTrigger", &ActiveObjectCtrl::objTrigger)
        .field("objActive", &ActiveObjectCtrl::objActive)
        .field("msgSend", &ActiveObjectCtrl::msgSend)
        .field("isActive", &ActiveObjectCtrl::isActive)
        .op("SetInit", &ActiveObjectCtrl::SetInit);
}
