/*
 * Keeps the run flags, the brush opacity and one palette index that moves on as strokes end. The
 * current colour is read through that index, and tipToPen supplies the one offset that all
 * conversions between paint point and pen share.
 */
#include "trace/SanPainter_008.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Renderer.hpp"

void SanPainter_008::onFirstFrame() {
    LetterPainter::onFirstFrame();
    CreatePaintPanel();
}

void SanPainter_008::SetPainterStart() {
    brushOpacity = 0.9f;
    paintable = true;
}

void SanPainter_008::SetPainterEnd() {
    paintable = false;
}

void SanPainter_008::SetGuideStart(bool isChangeColor) {
    // A run's end has already moved the colour on, so true skips one more: from index 0,
    // SetGuideEnd gives 1 and SetGuideStart(true) then gives 2.
    if (isChangeColor) ChangeColor();
    brushOpacity = 0.9f;
    GuideStart = true;
    GuideEnd = false;
}

void SanPainter_008::SetGuideEnd() {
    GuideEnd = true;
    ChangeColor();
}

void SanPainter_008::SetHintStart() {
    brushOpacity = 0.9f;
    HintStart = true;
    HintEnd = false;
}

void SanPainter_008::SetHintEnd() {
    HintEnd = true;
    ChangeColor();
}

void SanPainter_008::ChangeColor() {
    // Also brings an index the scene set out of range back to the first colour.
    const std::int32_t next = colorIndex + 1;
    // With three colours, index 2 goes to 0; so does an index of -5 or 7. An empty palette also
    // gives 0, which currentColour answers with null.
    colorIndex = (next < 0 || static_cast<std::size_t>(next) >= colour.size()) ? 0 : next;
}

void SanPainter_008::BrushInit() {
    LetterPainter::BrushInit();
    logBrushInit();
}

const engine::Color* SanPainter_008::currentColour() const {
    const bool inPalette = colorIndex >= 0 && static_cast<std::size_t>(colorIndex) < colour.size();
    return inPalette ? &colour[static_cast<std::size_t>(colorIndex)] : nullptr;
}

engine::Vec3 SanPainter_008::tipToPen() const {
    const engine::Object* pen = GuidePen.get();
    // The drawn part is looked for at the pen's first child's first child; a pen built otherwise
    // counts as its own tip.
    if (!pen || pen->children().empty()) return {0, 0, 0};
    const engine::Object* holder = pen->children().front();
    if (holder->children().empty()) return {0, 0, 0};
    const engine::Renderer* model = holder->children().front()->get<engine::Renderer>();
    const engine::Vec3 s = model ? model->bounds().size : engine::Vec3(0, 0, 0);
    // A drawn part of size (0.2, 1, 0.4) gives (0, 0.5, -0.2), so forward here is negative z.
    return {0, s.y / 2, -s.z / 2};
}

engine::Vec3 SanPainter_008::SetBrushPoint(bool isHitToBrush, engine::Vec3 posPen) {
    // True goes from the hit point to the pen, false from the pen back to its tip.
    return isHitToBrush ? posPen + tipToPen() : posPen - tipToPen();
}

engine::Vec3 SanPainter_008::penForPoint(const engine::Vec3& point) const {
    // Must stay the exact inverse of tipOfPen, or the pen would paint beside the point it was
    // placed on.
    return point + tipToPen();
}

engine::Vec3 SanPainter_008::tipOfPen(const engine::Vec3& pen) const {
    return pen - tipToPen();
}

HANGUL_REGISTER(SanPainter_008) {
    using T = SanPainter_008;
    type.base<OneSurfacePainter>()
        .field("colour", &T::colour)
        .field("colorIndex", &T::colorIndex)
        .op("SetPainterStart", &T::SetPainterStart)
        .op("SetPainterEnd", &T::SetPainterEnd)
        .op("SetGuideStart", &T::SetGuideStart)
        .op("SetGuideEnd", &T::SetGuideEnd)
        .op("SetHintStart", &T::SetHintStart)
        .op("SetHintEnd", &T::SetHintEnd)
        .op("ChangeColor", &T::ChangeColor)
        .op("SetBrushPoint", &T::SetBrushPoint);
    LetterPainter::RegisterFinger(type);
}
