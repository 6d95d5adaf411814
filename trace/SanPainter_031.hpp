#pragma once
// The guided painter of letter scene 31. Its scene always puts the pen away at a run's end, and the
// panel after the guide run, so the ends take no choices; the pen paints wherever its ray lands.

#include "engine/math/Math.hpp"
#include "trace/GuidedPainter.hpp"

class SanPainter_031 : public GuidedPainter {
  public:
    engine::Vec3 GuidePen_GapPosition{0, 0, 0};
    engine::Vec3 GuidePen_BasicAngle{0, 0, 0};
    engine::Vec3 GuidePen_DrawAngle{0, 0, 0};

    void AcitveGuidePen(bool isDrawing, bool isActive) override;
    // A run's end always puts the pen away; a guide run's end also hides the panel it painted.
    void SetGuideEnd();
    void SetHintEnd();

  protected:
    engine::Vec3 penGap() const override { return GuidePen_GapPosition; }
    bool penRayAcceptsAnyObject() const override { return true; }
};
