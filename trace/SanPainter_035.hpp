#pragma once
// The guided painter of letter scene 35: the scene decides at each run's end whether the pen and the
// panel stay in view.

#include "trace/AngledPenPainter.hpp"

class SanPainter_035 : public AngledPenPainter {
  public:
    void SetGuideEnd(bool isActivePen, bool isActviePanel);
    void SetHintEnd(bool isActivePen);
};
