/*
 * Picks the pen's drawing or resting angle for the base painter to apply, and hands the caller's
 * choices at the end of a guide or hint run straight on to it, keeping no copy of them here.
 */
#include "trace/SanPainter_035.hpp"

#include "engine/reflect/Registration.hpp"

void SanPainter_035::AcitveGuidePen(bool isDrawing, bool isActive) {
    poseCurrentPen(isDrawing ? GuidePen_DrawAngle : GuidePen_BasicAngle, isActive);
}

void SanPainter_035::SetGuideEnd(bool isActivePen, bool isActviePanel) {
    endGuide(isActivePen, isActviePanel);
}

void SanPainter_035::SetHintEnd(bool isActivePen) {
    endHint(isActivePen);
}

HANGUL_REGISTER(SanPainter_035) {
    using T = SanPainter_035;
    type.base<GuidedPainter>()
        .field("GuidePen_GapPosition", &T::GuidePen_GapPosition)
        .field("GuidePen_BasicAngle", &T::GuidePen_BasicAngle)
        .field("GuidePen_DrawAngle", &T::GuidePen_DrawAngle)
        .op("SetGuideEnd", &T::SetGuideEnd)
        .op("SetHintEnd", &T::SetHintEnd);
}
