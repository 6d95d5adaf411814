/*
 * Picks the pen's drawing or resting angle for the base painter to apply, and ends guide and hint
 * runs by passing it false for each choice, so callers of the two ends have nothing to decide.
 */
#include "trace/SanPainter_031.hpp"

#include "engine/reflect/Registration.hpp"

void SanPainter_031::AcitveGuidePen(bool isDrawing, bool isActive) {
    poseCurrentPen(isDrawing ? GuidePen_DrawAngle : GuidePen_BasicAngle, isActive);
}

void SanPainter_031::SetGuideEnd() {
    endGuide(false, false);
}

void SanPainter_031::SetHintEnd() {
    endHint(false);
}

HANGUL_REGISTER(SanPainter_031) {
    using T = SanPainter_031;
    type.base<GuidedPainter>()
        .field("GuidePen_GapPosition", &T::GuidePen_GapPosition)
        .field("GuidePen_BasicAngle", &T::GuidePen_BasicAngle)
        .field("GuidePen_DrawAngle", &T::GuidePen_DrawAngle)
        .op("SetGuideEnd", &T::SetGuideEnd)
        .op("SetHintEnd", &T::SetHintEnd);
}
