/*
 * Offers the run ends without arguments by passing fixed choices to the base's endings.
 */
#include "trace/SanPainter_031.hpp"

#include "engine/reflect/Registration.hpp"

void SanPainter_031::SetGuideEnd() {
    // The first false is for the pen, the second for the panel.
    endGuide(false, false);
}

void SanPainter_031::SetHintEnd() {
    endHint(false);
}

HANGUL_REGISTER(SanPainter_031) {
    using T = SanPainter_031;
    type.base<AngledPenPainter>()
        .op("SetGuideEnd", &T::SetGuideEnd)
        .op("SetHintEnd", &T::SetHintEnd);
}
