/*
 * Chooses between the pen's drawing and resting angles, passes the choice to poseCurrentPen with
 * the visibility flag, and registers the offset and both angles.
 */
#include "trace/AngledPenPainter.hpp"

#include "engine/reflect/Registration.hpp"

void AngledPenPainter::AcitveGuidePen(bool isDrawing, bool isActive) {
    poseCurrentPen(isDrawing ? GuidePen_DrawAngle : GuidePen_BasicAngle, isActive);
}

HANGUL_REGISTER(AngledPenPainter) {
    using T = AngledPenPainter;
    type.base<GuidedPainter>()
        .field("GuidePen_GapPosition", &T::GuidePen_GapPosition)
        .field("GuidePen_BasicAngle", &T::GuidePen_BasicAngle)
        .field("GuidePen_DrawAngle", &T::GuidePen_DrawAngle);
}
