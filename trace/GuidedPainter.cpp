/*
 * Two indices select everything the base painter asks for: colorIndex picks the pen and its
 * colour, panelIndex the panel, its base texture and its brush. The start operations show the pen
 * and raise flags that LetterPainter::onFrame acts on in later frames. The guide and hint ends
 * only raise a second flag, which leaves the frame loop to close the run.
 */
#include "trace/GuidedPainter.hpp"

#include "common/ListEntry.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"

engine::Object* GuidedPainter::currentPen() const {
    const auto* pen = ListEntry(GuidePen, colorIndex);
    return pen ? pen->get() : nullptr;
}

engine::Object* GuidedPainter::currentPanel() const {
    const auto* panel = ListEntry(objectToBePainted, panelIndex);
    return panel ? panel->get() : nullptr;
}

std::shared_ptr<engine::Texture> GuidedPainter::currentBrush() const {
    return ListEntryOrNone(brushTexture, panelIndex);
}

const engine::Color* GuidedPainter::currentColour() const {
    return ListEntry(colour, colorIndex);
}

// The base clears the run flags first, then the pen is put to rest. Creating panel 0 comes last
// and gives the painter a surface to ink.
void GuidedPainter::onFirstFrame() {
    LetterPainter::onFirstFrame();
    AcitveGuidePen(false, false);
    CreatePaintPanel(0);
}

void GuidedPainter::CreatePaintPanel(int panel) {
    // The index must change before the texture is made, because makeWorkingTexture looks up the
    // brush and the panel through it. Selecting a panel again starts from a new copy, without the
    // ink of the previous one.
    panelIndex = panel;
    makeWorkingTexture(ListEntryOrNone(baseTexture_Tex, panelIndex));
}

void GuidedPainter::poseCurrentPen(const engine::Vec3& angles, bool isActive) {
    engine::Object* pen = currentPen();
    if (!pen) return;
    pen->transform().setEulerAngles(angles);
    pen->setActive(isActive);
}

void GuidedPainter::SetPainterStart(int color) {
    // The argument only decides the panel switch; colorIndex stays as it was, so another colour
    // needs ChangeColor.
    if (color == 1 && startSwitchesPanel()) CreatePaintPanel(1);
    AcitveGuidePen(true, true);
    brushOpacity = 0.9f;
    paintable = true;
}

void GuidedPainter::SetPainterEnd() {
    AcitveGuidePen(false, false);
    paintable = false;
    ActivePaintingSound(false);
}

void GuidedPainter::SetGuideStart() {
    // The colour is reset before the pen is shown, since the current pen is looked up by
    // colorIndex.
    ChangeColor(0);
    AcitveGuidePen(true, true);
    brushOpacity = 0.9f;
    GuideStart = true;
    // An end flag left over from before would close the new run in its first frame.
    GuideEnd = false;
    ActivePaintingSound(true);
}

void GuidedPainter::endGuide(bool isActivePen, bool isActivePanel) {
    AcitveGuidePen(false, isActivePen);
    // GuideStart stays set here: onFrame clears both flags together and still tries one last
    // stamp.
    GuideEnd = true;
    ActivePaintingSound(false);
    if (engine::Object* panel = currentPanel()) panel->setActive(isActivePanel);
}

// Unlike a guide run, a hint run keeps the current colour and pen.
void GuidedPainter::SetHintStart() {
    AcitveGuidePen(true, true);
    brushOpacity = 0.9f;
    HintStart = true;
    HintEnd = false;
    ActivePaintingSound(true);
}

void GuidedPainter::endHint(bool isActivePen) {
    AcitveGuidePen(false, isActivePen);
    HintEnd = true;
    ActivePaintingSound(false);
}

void GuidedPainter::ActivePaintingSound(bool isActive) {
    engine::Object* sound = paintingSound.get();
    if (!sound) {
        engine::log("ActivePaintingSound:: PaintSound is Null................");
        return;
    }
    if (sound->activeSelf() != isActive) sound->setActive(isActive);
}

// A bad index falls back to 0, even when the palette is empty. Only the index moves here: no pen
// is shown or hidden, and poseCurrentPen acts on the newly selected one from then on.
void GuidedPainter::ChangeColor(int color) {
    if (color < 0 || static_cast<std::size_t>(color) >= colour.size()) {
        engine::log("ChangeColor :: No Color....................");
        color = 0;
    }
    colorIndex = color;
}

void GuidedPainter::BrushInit() {
    LetterPainter::BrushInit();
    logBrushInit();
}

engine::Vec3 GuidedPainter::SetBrushPoint(bool, engine::Vec3 posPen) {
    return posPen + penGap();
}

void GuidedPainter::dragHit() {
    if (dragHitStartsSound()) ActivePaintingSound(true);
}

HANGUL_REGISTER(GuidedPainter) {
    using T = GuidedPainter;
    type.base<LetterPainter>()
        .field("objectToBePainted", &T::objectToBePainted)
        .field("baseTexture_Tex", &T::baseTexture_Tex)
        .field("brushTexture", &T::brushTexture)
        .field("GuidePen", &T::GuidePen)
        .field("paintingSound", &T::paintingSound)
        .field("colour", &T::colour)
        .field("colorIndex", &T::colorIndex)
        .field("panelIndex", &T::panelIndex)
        .op("CreatePaintPanel", &T::CreatePaintPanel)
        .op("AcitveGuidePen", &T::AcitveGuidePen)
        .op("SetPainterStart", &T::SetPainterStart)
        .op("SetPainterEnd", &T::SetPainterEnd)
        .op("SetGuideStart", &T::SetGuideStart)
        .op("SetHintStart", &T::SetHintStart)
        .op("ActivePaintingSound", &T::ActivePaintingSound)
        .op("ChangeColor", &T::ChangeColor)
        .op("SetBrushPoint", &T::SetBrushPoint);
    LetterPainter::RegisterFinger(type);
}
