/*
 * Starts an endless pulse of the object's scale between 0.9 and 1 on enable.
 */
#include "games/game01/Heart.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"

void Heart::onEnable() { startSequence("HeartScale", HeartScale()); }

// Disabling can land mid-tween, so the scale returns to the pulse's small end.
void Heart::onDisable() { object().transform().localScale = {0.9f, 0.9f, 1}; }

engine::Sequence Heart::HeartScale() {
    for (;;) {
        engine::scaleTo(object(), {1, 1, 1}, 0.3f);
        co_await wait(0.3);
        engine::scaleTo(object(), {0.9f, 0.9f, 1}, 0.3f);
        co_await wait(0.3);
    }
}

HANGUL_REGISTER(Heart) { (void)type; }
