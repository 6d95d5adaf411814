#pragma once
// The guided painter of letter scene 35: the scene decides at each run's end whether the pen and the
// panel stay in view.

#include "engine/math/Math.hpp"
#include "trace/GuidedPainter.hpp"

class SanPainter_035 : public GuidedPainter {
  public:
    engine::Vec3 GuidePen_GapPosition{0, 0, 0};
    engine::Vec3 GuidePen_BasicAngle{0, 0, 0};
    engine::Vec3 GuidePen_DrawAngle{0, 0, 0};

    void AcitveGuidePen(bool isDrawing, bool isActive) override;
    void SetGuideEnd(bool isActivePen, bool isActviePanel);
    void SetHintEnd(bool isActivePen);

  protected:
    engine::Vec3 penGap() const override { return GuidePen_GapPosition; }
};
