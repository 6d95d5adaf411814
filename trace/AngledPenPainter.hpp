#pragma once
// A guided painter whose one pen model rests at one angle and tilts to another while it draws, its
// tip a fixed offset from the model's origin (letter scenes 23, 31 and 35).

#include "engine/math/Math.hpp"
#include "trace/GuidedPainter.hpp"

class AngledPenPainter : public GuidedPainter {
  public:
    engine::Vec3 GuidePen_GapPosition{0, 0, 0};
    engine::Vec3 GuidePen_BasicAngle{0, 0, 0};
    engine::Vec3 GuidePen_DrawAngle{0, 0, 0};

    void AcitveGuidePen(bool isDrawing, bool isActive) override;

  protected:
    engine::Vec3 penGap() const override { return GuidePen_GapPosition; }
};
