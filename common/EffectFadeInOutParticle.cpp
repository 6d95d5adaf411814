/*
 * Changes the alpha of one tint while keeping the red, green and blue read from the material at
 * the first frame. FadeIn and FadeOut either set a mode flag that onFrame works through, or, in
 * blink mode, start TimeCheck, and onFrame then stays out of the way. Every change reaches the
 * material through tint.
 */
#include "common/EffectFadeInOutParticle.hpp"

#include "common/EffectMaterial.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Material.hpp"

void EffectFadeInOutParticle::onFirstFrame() {
    if (!target) target = object().ref();
    // Taken as the renderer's own copy so that other users of the shared material keep their
    // colour. It is null when the target has no renderer, and tint then does nothing.
    material_ = EffectMaterial::own(*target);
    if (material_) {
        const engine::Color c = material_->getColor(kTintColor);
        r = c.r, g = c.g, b = c.b, a = c.a;
    }
    if (bAutoPlay) FadeIn();
}

void EffectFadeInOutParticle::tint(float alpha) {
    if (material_ && target) material_->setColor(kTintColor, engine::Color{r, g, b, alpha});
}

void EffectFadeInOutParticle::FadeIn() {
    a = minAlphaValue;
    if (bBlinkEffectMode) {
        startSequence("TimeCheck", TimeCheck());
        return;
    }
    bFadeInMode = true;
    tint(a);
}

void EffectFadeInOutParticle::FadeOut() {
    a = maxAlphaValue;
    if (bBlinkEffectMode) {
        startSequence("TimeCheck", TimeCheck());
        return;
    }
    bFadeOutMode = true;
    tint(a);
}

// With limits 0 and 1 and a speed of 2, a fade takes half a second. The alpha is clamped at the
// limit before the flag is dropped, and bAutoPlay raises the opposite flag there, so the fade
// turns round on the next frame.
void EffectFadeInOutParticle::onFrame() {
    if (bBlinkEffectMode) return;
    const float dt = static_cast<float>(runtime().time().deltaTime);
    if (bFadeInMode) {
        a += dt * speed;
        if (a >= maxAlphaValue) {
            a = maxAlphaValue;
            bFadeInMode = false;
            if (bAutoPlay) bFadeOutMode = true;
        }
        tint(a);
    } else if (bFadeOutMode) {
        a -= dt * speed;
        if (a <= minAlphaValue) {
            a = minAlphaValue;
            bFadeOutMode = false;
            if (bAutoPlay) bFadeInMode = true;
        }
        tint(a);
    }
}

// Here bFadeInMode is just a toggle: starting from false, the first step shows the minimum alpha,
// the next the maximum. The loop has no end of its own.
engine::Sequence EffectFadeInOutParticle::TimeCheck() {
    for (;;) {
        if (bFadeInMode) {
            bFadeInMode = false;
            tint(maxAlphaValue);
        } else {
            bFadeInMode = true;
            tint(minAlphaValue);
        }
        co_await wait(speed);
    }
}

// Leaves the stored alpha alone, so a fade in progress replaces this value on its next frame.
void EffectFadeInOutParticle::SetTintColorAlphaValue(float alphaValue) {
    tint(alphaValue);
}

HANGUL_REGISTER(EffectFadeInOutParticle) {
    using E = EffectFadeInOutParticle;
    type.field("target", &E::target)
        .field("minAlphaValue", &E::minAlphaValue)
        .field("maxAlphaValue", &E::maxAlphaValue)
        .field("speed", &E::speed)
        .field("bAutoPlay", &E::bAutoPlay)
        .field("bBlinkEffectMode", &E::bBlinkEffectMode)
        .field("bFadeInMode", &E::bFadeInMode)
        .field("bFadeOutMode", &E::bFadeOutMode)
        .field("a", &E::a)
        .field("r", &E::r)
        .field("g", &E::g)
        .field("b", &E::b)
        .op("FadeIn", &E::FadeIn)
        .op("FadeOut", &E::FadeOut)
        .op("SetTintColorAlphaValue", &E::SetTintColorAlphaValue)
        .op("TimeCheck", &E::TimeCheck);
}
