#pragma once
// The guided painter of letter scene 21. Its pens are star wands without a drawing pose: a tail of
// stars trails the pen while it draws. Each wand has its own tip offset, and the wand chimes only
// when the finger lands, not all along a drag.

#include <vector>

#include "engine/math/Math.hpp"
#include "trace/GuidedPainter.hpp"

class SanPainter_021 : public GuidedPainter {
  public:
    // One per palette entry (and so per pen).
    std::vector<engine::Vec3> GuidePen_GapPosition;

    void AcitveGuidePen(bool isDrawing, bool isActive) override;
    void SetGuideEnd();
    void SetHintEnd();

  protected:
    engine::Vec3 penGap() const override;
    bool penRayAcceptsAnyObject() const override { return true; }
    bool dragHitStartsSound() const override { return false; }
    bool startSwitchesPanel() const override { return false; }
};
