/*
 * Fits GuidedPainter to pens with a star tail, switching the tail along with the pen and choosing
 * the tip offset by the current colorIndex.
 */
#include "trace/SanPainter_021.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"

void SanPainter_021::AcitveGuidePen(bool isDrawing, bool isActive) {
    engine::Object* pen = currentPen();
    if (!pen) return;
    // Mixed flags leave the tail as it was: the pen is being shown at rest or put away mid-stroke.
    if (engine::Object* tail = pen->findChild("StarTailEffect")) {
        if (isDrawing && isActive) tail->setActive(true);
        if (!isDrawing && !isActive) tail->setActive(false);
    }
    // Runs for mixed flags too, so the pen's own visibility follows isActive alone.
    pen->setActive(isActive);
}

void SanPainter_021::SetGuideEnd() {
    endGuide(false, false);
}

void SanPainter_021::SetHintEnd() {
    endHint(false);
}

engine::Vec3 SanPainter_021::penGap() const {
    // An index without an offset gives zero, so a list shorter than the palette is allowed: with
    // two offsets, index 2 gets no gap.
    if (colorIndex < 0 || static_cast<std::size_t>(colorIndex) >= GuidePen_GapPosition.size())
        return {0, 0, 0};
    return GuidePen_GapPosition[static_cast<std::size_t>(colorIndex)];
}

HANGUL_REGISTER(SanPainter_021) {
    using T = SanPainter_021;
    type.base<GuidedPainter>()
        .field("GuidePen_GapPosition", &T::GuidePen_GapPosition)
        .op("SetGuideEnd", &T::SetGuideEnd)
        .op("SetHintEnd", &T::SetHintEnd);
}
