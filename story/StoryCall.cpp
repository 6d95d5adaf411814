/*
 * Sends a named message to a target from one of two hooks; isAtFirstFrame picks which, so the
 * first showing does not send it from both.
 */
#include "story/StoryCall.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/reflect/TypeInfo.hpp"

void StoryCall::onEnable() {
    if (!isAtFirstFrame) Call();
}

void StoryCall::onFirstFrame() {
    if (isAtFirstFrame) Call();
}

void StoryCall::Call() {
    engine::Object* o = target.get();
    // An incomplete cue is logged and dropped, so the target is not dereferenced when empty.
    if (!o || op.empty()) {
        engine::log("StoryCall :: " + object().name() + " has no target or operation");
        return;
    }
    engine::sendMessage(*o, op);
}

HANGUL_REGISTER(StoryCall) {
    using T = StoryCall;
    type.field("target", &T::target)
        .field("op", &T::op)
        .field("isAtFirstFrame", &T::isAtFirstFrame)
        .op("Call", &T::Call);
}
