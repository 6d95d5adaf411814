/*
 * Moves a particle system's maxParticles between 0 and fadeMax, one step of fadeCount per frame.
 * onEnable empties the effect and raises isFadeIn; onFrame does the stepping while a flag is up
 * and calls the matching End method at the limit, which settles the count, drops the flag and
 * messages the controller. Both directions share the one fadeTime clock.
 */
#include "common/ParticleFadeOut.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/reflect/TypeInfo.hpp"

void ParticleFadeOut::onCreate() {
    if (particle) return;
    if (auto* own = object().get<engine::ParticleSystem>()) {
        particle = own->ref<engine::ParticleSystem>();
        // Has to be read before onEnable sets the count to 0, or the peak would be 0. A particle
        // assigned beforehand skips this and keeps the fadeMax set on the component.
        fadeMax = own->maxParticles;
    }
}

void ParticleFadeOut::onFirstFrame() {
    if (!controller)
        if (engine::Object* found = runtime().find(controllerName)) controller = found->ref();
}

void ParticleFadeOut::onEnable() {
    if (engine::ParticleSystem* p = particle.get()) p->maxParticles = 0;
    isFadeIn = true;
    isFadeOut = false;
    fadeTime = 0;
}

void ParticleFadeOut::onFrame() {
    engine::ParticleSystem* p = particle.get();
    if (!p) {
        engine::log("particle is Null.................");
        return;
    }
    const float dt = static_cast<float>(runtime().time().deltaTime);
    // fadeTime is not reset on the way: once the interval has passed, every frame counts.
    if (isFadeOut) {
        fadeTime += dt;
        // The interval is only a delay before the first step: with 0.01 and frames of 0.016 s, the
        // very first frame already counts.
        if (fadeTime >= fadeTime_Interval) {
            p->maxParticles -= fadeCount;
            if (p->maxParticles <= 0) EndFadeOut();
        }
    }
    if (isFadeIn) {
        fadeTime += dt;
        if (fadeTime >= fadeTime_Interval) {
            // The step is not scaled by dt, so the length follows the frame rate: fadeMax 50 with
            // fadeCount 1 takes 50 counting frames.
            p->maxParticles += fadeCount;
            if (p->maxParticles >= fadeMax) EndFadeIn();
        }
    }
}

void ParticleFadeOut::FadeOut() {
    fadeTime = 0;
    isFadeOut = true;
    engine::log(object().name() + " FadeOut MaxParticles.........");
}

void ParticleFadeOut::FadeIn() {
    fadeTime = 0;
    isFadeIn = true;
    engine::log(object().name() + " FadeIn MaxParticles.........");
}

void ParticleFadeOut::EndFadeOut() {
    // Steps can overshoot: from 5 with fadeCount 3 the count runs 2, then -1, and is set to 0
    // here.
    if (engine::ParticleSystem* p = particle.get()) p->maxParticles = 0;
    isFadeOut = false;
    if (engine::Object* c = controller.get())
        engine::sendMessage(*c, "EndFadeOut");
    else
        engine::log("EndFadeOut :: controller is Null............");
}

void ParticleFadeOut::EndFadeIn() {
    if (engine::ParticleSystem* p = particle.get()) p->maxParticles = fadeMax;
    // Cleared before the message is sent, so a controller that answers by calling FadeIn again
    // does not have its new fade cancelled.
    isFadeIn = false;
    if (engine::Object* c = controller.get())
        engine::sendMessage(*c, "EndFadeIn");
    else
        engine::log("EndFadeIn :: controller is Null............");
}

HANGUL_REGISTER(ParticleFadeOut) {
    using P = ParticleFadeOut;
    type.field("particle", &P::particle)
        .field("controllerName", &P::controllerName)
        .field("controller", &P::controller)
        .field("fadeTime_Interval", &P::fadeTime_Interval)
        .field("fadeCount", &P::fadeCount)
        .field("fadeMax", &P::fadeMax)
        .field("isFadeOut", &P::isFadeOut)
        .field("isFadeIn", &P::isFadeIn)
        .field("fadeTime", &P::fadeTime)
        .op("FadeIn", &P::FadeIn)
        .op("FadeOut", &P::FadeOut)
        .op("EndFadeIn", &P::EndFadeIn)
        .op("EndFadeOut", &P::EndFadeOut);
}
