/*
 * Zooming in and zooming out are two tweens that start each other through onComplete while
 * looping. Both limits come from the scale at the first frame, so later scale changes do not shift
 * them. effectPlayCount counts the zooms in, and PlayZoomOutEffect uses it to decide whether to go
 * round again.
 */
#include "common/EffectZoomInOut_Sound.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"

void EffectZoomInOut_Sound::onFirstFrame() {
    const engine::Vec3 start = transform().localScale;
    maxScale = start * zoomInRate;
    minScale = start * zoomOutRate;
}

void EffectZoomInOut_Sound::ActionStart() {
    effectPlayCount = 0;
    PlayZoomInEffect();
}

void EffectZoomInOut_Sound::PlayZoomInEffect() {
    if (bLoop) {
        // With isPlayCheck a sound still playing is left to finish; without it each zoom in plays
        // the sound again.
        if (engine::AudioSource* s = sndZoom.get(); s && !(isPlayCheck && s->isPlaying())) s->PlayOneShot();
        engine::scaleTo(object(), maxScale, playTime).ease(easeType).onComplete(this, "PlayZoomOutEffect");
    } else {
        engine::scaleTo(object(), maxScale, playTime).ease(easeType);
    }
    ++effectPlayCount;
}

void EffectZoomInOut_Sound::PlayZoomOutEffect() {
    // With a loopCount of 2 the first zoom out sees a count of 1 and chains on; the second sees 2
    // and ends the run zoomed out.
    if (bLoop && (loopCount == 0 || effectPlayCount < loopCount))
        engine::scaleTo(object(), minScale, playTime).ease(easeType).onComplete(this, "PlayZoomInEffect");
    else
        engine::scaleTo(object(), minScale, playTime).ease(easeType);
}

void EffectZoomInOut_Sound::ActionStop() {
    // Tweens are stopped before the scale is set, or a running one would write over it.
    engine::stopTweens(object());
    transform().localScale = minScale;
}

HANGUL_REGISTER(EffectZoomInOut_Sound) {
    using E = EffectZoomInOut_Sound;
    type.field("zoomInRate", &E::zoomInRate)
        .field("zoomOutRate", &E::zoomOutRate)
        .field("playTime", &E::playTime)
        .field("easeType", &E::easeType)
        .field("bLoop", &E::bLoop)
        .field("loopCount", &E::loopCount)
        .field("sndZoom", &E::sndZoom)
        .field("isPlayCheck", &E::isPlayCheck)
        .field("maxScale", &E::maxScale)
        .field("minScale", &E::minScale)
        .field("effectPlayCount", &E::effectPlayCount)
        .op("ActionStart", &E::ActionStart)
        .op("ActionStop", &E::ActionStop)
        .op("PlayZoomInEffect", &E::PlayZoomInEffect)
        .op("PlayZoomOutEffect", &E::PlayZoomOutEffect);
}
