/*
 * Runs a star's pulse as two tween chains started together by Pulse. The scale chain grows,
 * shrinks and calls Pulse again; the fade chain ends with PulseFadeOut and waits for that call.
 * Enabling starts them and disabling ends them.
 */
#include "common/StarShine.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/UiImage.hpp"

void StarShine::onCreate() {
    transform().localScale = {0, 0, 0};
}

void StarShine::onEnable() {
    Pulse();
}

void StarShine::Pulse() {
    engine::scaleTo(object(), {1, 1, 1}, kHalfTime)
        .ease(engine::Ease::OutQuad)
        .onComplete(this, "PulseShrink");
    engine::fadeTo(object(), 1, kHalfTime).ease(engine::Ease::OutQuad).onComplete(this, "PulseFadeOut");
}

void StarShine::PulseShrink() {
    engine::scaleTo(object(), {0, 0, 0}, kHalfTime).ease(engine::Ease::OutQuad).onComplete(this, "Pulse");
}

// Has no callback of its own: PulseShrink, started at the same moment with the same length,
// restarts both chains.
void StarShine::PulseFadeOut() {
    engine::fadeTo(object(), 0, kHalfTime).ease(engine::Ease::OutQuad);
}

void StarShine::onDisable() {
    // Tweens run on inactive objects too: stopped here, or the star would go on pulsing unseen.
    engine::stopTweens(object());
    transform().localScale = {0, 0, 0};
    if (auto* img = object().get<engine::UiImage>()) img->color = engine::Color{1, 1, 1, 0};
}

HANGUL_REGISTER(StarShine) {
    // onComplete names these steps as strings, so the names must match.
    type.op("Pulse", &StarShine::Pulse)
        .op("PulseShrink", &StarShine::PulseShrink)
        .op("PulseFadeOut", &StarShine::PulseFadeOut);
}
