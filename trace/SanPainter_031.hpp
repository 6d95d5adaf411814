#pragma once
// The guided painter of letter scene 31. Its scene always puts the pen away at a run's end, and the
// panel after the guide run, so the ends take no choices; the pen paints wherever its ray lands.

#include "trace/AngledPenPainter.hpp"

class SanPainter_031 : public AngledPenPainter {
  public:
    // A run's end always puts the pen away; a guide run's end also hides the panel it painted.
    void SetGuideEnd();
    void SetHintEnd();

  protected:
    bool penRayAcceptsAnyObject() const override { return true; }
};
