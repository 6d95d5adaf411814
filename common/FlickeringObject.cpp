/*
 * ActionStart_Flickering raises isActive, onFrame counts time and flips the items, and
 * ActionEnd_Flickering clears the state, either when called or when the count runs out.
 */
#include "common/FlickeringObject.hpp"

#include "common/EffectTime.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

void FlickeringObject::onFirstFrame() {
    isActive = false;
}

void FlickeringObject::ActionStart_Flickering() {
    isActive = true;
}

void FlickeringObject::onFrame() {
    if (!isActive) return;
    waitTime += static_cast<float>(runtime().time().deltaTime);
    if (!EffectTime::reached(waitTime, cycleTime)) return;
    // Starts again from zero, so time past the cycle is dropped and a long frame causes one flip,
    // not several.
    waitTime = 0;
    // Each item flips from its own state, so items that start out opposite take turns.
    for (auto& item : Item)
        if (engine::Object* o = item.get()) o->setActive(!o->activeSelf());
    // A count of 3 gives three flips, the last followed at once by the end, which shows every
    // item. The default of -1 skips this.
    if (ActionCount > 0) {
        --ActionCount;
        if (ActionCount == 0) ActionEnd_Flickering();
    }
}

void FlickeringObject::ActionEnd_Flickering() {
    isActive = false;
    waitTime = 0;
    for (auto& item : Item)
        engine::show(item, true);
}

HANGUL_REGISTER(FlickeringObject) {
    type.field("Item", &FlickeringObject::Item)
        .field("cycleTime", &FlickeringObject::cycleTime)
        .field("ActionCount", &FlickeringObject::ActionCount)
        .field("isActive", &FlickeringObject::isActive)
        .field("waitTime", &FlickeringObject::waitTime)
        .op("ActionStart_Flickering", &FlickeringObject::ActionStart_Flickering)
        .op("ActionEnd_Flickering", &FlickeringObject::ActionEnd_Flickering);
}
