#pragma once
// The guided painter of letter scene 23: as scene 31's, but its pen model's tip sits a little in
// front of the model's origin, and the model is turned round to face the child.

#include "engine/math/Math.hpp"
#include "trace/GuidedPainter.hpp"

class SanPainter_023 : public GuidedPainter {
  public:
    engine::Vec3 GuidePen_GapPosition{0, 0, -0.046f};
    engine::Vec3 GuidePen_BasicAngle{0, 180, 0};
    engine::Vec3 GuidePen_DrawAngle{-45, 180, 0};

    void AcitveGuidePen(bool isDrawing, bool isActive) override;
    // A run's end always puts the pen away; a guide run's end also hides the panel it painted.
    void SetGuideEnd();
    void SetHintEnd();

  protected:
    engine::Vec3 penGap() const override { return GuidePen_GapPosition; }
    bool penRayAcceptsAnyObject() const override { return true; }
};
