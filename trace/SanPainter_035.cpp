/*
 * Hands the scene's choices at a run's end to the base's endings.
 */
#include "trace/SanPainter_035.hpp"

#include "engine/reflect/Registration.hpp"

void SanPainter_035::SetGuideEnd(bool isActivePen, bool isActviePanel) {
    endGuide(isActivePen, isActviePanel);
}

void SanPainter_035::SetHintEnd(bool isActivePen) {
    endHint(isActivePen);
}

HANGUL_REGISTER(SanPainter_035) {
    using T = SanPainter_035;
    // SanPainter_031 registers the same names without arguments, so a step's call must suit its
    // painter.
    type.base<AngledPenPainter>()
        .op("SetGuideEnd", &T::SetGuideEnd)
        .op("SetHintEnd", &T::SetHintEnd);
}
