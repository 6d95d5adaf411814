/*
 * Pulses a list of pictures one after another. Each turn waits delayTime, then switches on and
 * starts the current picture's pulse; EndScaleUIObject picks the next picture and starts the next
 * turn.
 */
#include "common/ObjectScaleCtrl.hpp"

#include "common/ScaleUIObject_SendMsg.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"

void ObjectScaleCtrl::onEnable() {
    orderIndex = 0;
    startSequence("StartObject", StartObject());
}

engine::Sequence ObjectScaleCtrl::StartObject() {
    co_await wait(delayTime);
    if (objScales.empty()) co_return;
    // A scene or script may have shortened the list, or a picture may send the wrong index.
    if (orderIndex < 0 || orderIndex >= static_cast<int>(objScales.size())) orderIndex = 0;
    engine::Object* picture = objScales[static_cast<size_t>(orderIndex)].get();
    // An empty reference ends the turn here with nothing started, so the order rests until
    // EndScaleUIObject or onEnable starts another.
    if (!picture) co_return;
    if (auto* pulse = picture->get<ScaleUIObject_SendMsg>()) {
        pulse->setEnabled(true);
        pulse->ActiveScale();
    }
}

void ObjectScaleCtrl::EndScaleUIObject(int index) {
    // The index passed in decides whether to wrap, while orderIndex is what advances: with three
    // pictures, 0 leads to 1, 1 to 2, and 2 back to 0.
    orderIndex = index + 1 < static_cast<int>(objScales.size()) ? orderIndex + 1 : 0;
    startSequence("StartObject", StartObject());
}

void ObjectScaleCtrl::onDisable() { orderIndex = 0; }

HANGUL_REGISTER(ObjectScaleCtrl) {
    type.field("objScales", &ObjectScaleCtrl::objScales)
        .field("delayTime", &ObjectScaleCtrl::delayTime)
        .field("orderIndex", &ObjectScaleCtrl::orderIndex)
        .op("StartObject", &ObjectScaleCtrl::StartObject)
        .op("EndScaleUIObject", &ObjectScaleCtrl::EndScaleUIObject);
}
