#pragma once
// Scales the trails of an effect: ScaleTrailRenderers multiplies the start and end widths of every
// trail renderer on the object and below it (active ones) by the factor. Nothing else happens.

#include "engine/core/Component.hpp"

class Particle_Scale : public engine::Component {
  public:
    float particleScale = 1;
    bool alsoScaleGameobject = true;
    float prevScale = 0;

    void onFirstFrame() override;
    void ScaleTrailRenderers(float scaleFactor);
};
