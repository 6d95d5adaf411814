#pragma once
// Zooms its object in and out with a sound: in to `zoomInRate` times its starting scale (playing
// `sndZoom` once, looping only), out to `zoomOutRate` times it, `loopCount` times (0: for ever) when
// `bLoop`, ending zoomed out; once in, without a sound, otherwise.

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"
#include "engine/tween/Ease.hpp"

class EffectZoomInOut_Sound : public engine::Component {
  public:
    // 1 and 1: a zoom the scene has not set up leaves the picture as it is.
    float zoomInRate = 1;
    float zoomOutRate = 1;
    float playTime = 1;
    engine::Ease easeType = engine::Ease::OutExpo;
    bool bLoop = false;
    int loopCount = 0;  // 0: no limit
    engine::Ref<engine::AudioSource> sndZoom;
    bool isPlayCheck = false;
    engine::Vec3 maxScale{1, 1, 1};
    engine::Vec3 minScale{1, 1, 1};
    int effectPlayCount = 0;

    void onFirstFrame() override;

    void ActionStart();
    void ActionStop();
    void PlayZoomInEffect();
    void PlayZoomOutEffect();
};
