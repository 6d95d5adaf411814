/*
 * Paints a letter by itself: on each frame of a run it stamps a brush into the current panel's
 * texture at the spot under the guide pen's tip. Callers open a run with a guide or hint start,
 * which picks pen, panel and colour, and close it with the matching end; the frame step reads
 * those flags and clears them. Both kinds of run share the pen, panel and colour indexes, so the
 * latest start decides for both. The pen's position is only read here, so the stamps follow
 * wherever it has been put.
 */
#include "trace/AutoPainter.hpp"

#include "common/ListEntry.hpp"

#include "trace/WorkingTexture.hpp"
#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "trace/BrushStamp.hpp"
#include "trace/GuidedPainter.hpp"

engine::Object* AutoPainter::currentPen() const {
    return ListEntryOrNone(GuidePen, penIndex).get();
}

engine::Object* AutoPainter::currentPanel() const {
    return ListEntryOrNone(objectToBePainted, panelIndex).get();
}

// The brush goes with the panel, not the pen: any pen working on panel 2 stamps with brush 2.
std::shared_ptr<engine::Texture> AutoPainter::currentBrush() const {
    return ListEntryOrNone(brushTexture, panelIndex);
}

// Drops any run flagged before the first frame, including flags that came in through the
// registered fields.
void AutoPainter::onFirstFrame() {
    GuideStart = false;
    GuideEnd = false;
    HintStart = false;
    HintEnd = false;
}

void AutoPainter::onFrame() {
    LetterPainter::ShowPaintColour(currentPen(), ListEntry(colour, colorIndex));
    // A hint takes precedence: while HintStart is set, a guide's end flag waits and is handled
    // only once the hint is over.
    if (HintStart) {
        // Clearing the flags does not leave the function, so the frame that sees the end still
        // tries one last stamp; painting stops on the next.
        if (HintEnd) HintStart = HintEnd = false;
    } else if (GuideStart) {
        if (GuideEnd) GuideStart = GuideEnd = false;
    } else {
        return;
    }
    if (DetectGuideStartTex())
        PaintBrushCol(GuidedPainter::ToPixel(pixelUV_Tex.x), GuidedPainter::ToPixel(pixelUV_Tex.y),
                      currentBrush());
}

void AutoPainter::beginRun(int pen, int panel, int color) {
    ChangeColor(color);
    penIndex = pen;
    // The same panel index keeps the working texture, so a new run adds to the paint already
    // there; another index starts from a new copy.
    if (panel != panelIndex) CreatePaintPanel(panel);
}

void AutoPainter::SetGuideStart(int pen, int panel, int color) {
    beginRun(pen, panel, color);
    if (isShowCompleteImage && !CompleteImages.empty()) {
        for (std::size_t k = 0; k < CompleteImages.size(); ++k)
            if (engine::Object* image = CompleteImages[k].get())
                image->setActive(static_cast<std::int32_t>(k) == pen);
    }
    brushOpacity = 0.9f;
    GuideStart = true;
    GuideEnd = false;
    ActivePaintingSound(true);
}

void AutoPainter::SetGuideEnd(bool isActviePanel) {
    GuideEnd = true;
    ActivePaintingSound(false);
    if (isShowCompleteImage)
        if (engine::Object* image = ListEntryOrNone(CompleteImages, penIndex).get())
            image->transform().setPosition(image->transform().position() + CompleteImages_GapPosition);
    if (engine::Object* panel = currentPanel()) panel->setActive(isActviePanel);
}

void AutoPainter::SetHintStart(int pen, int panel, int color) {
    beginRun(pen, panel, color);
    brushOpacity = 0.9f;
    HintStart = true;
    HintEnd = false;
    ActivePaintingSound(true);
}

void AutoPainter::SetHintEnd(bool isActviePanel) {
    HintEnd = true;
    ActivePaintingSound(false);
    if (engine::Object* panel = currentPanel()) panel->setActive(isActviePanel);
}

void AutoPainter::CreatePaintPanel(int panel) {
    // Must come first: the authored texture, the brush and the panel object below are all looked
    // up through panelIndex.
    panelIndex = panel;
    const std::shared_ptr<engine::Texture> authored = ListEntryOrNone(baseTexture_Tex, panelIndex);
    baseTexture_Tex_Used = WorkingTexture::CopyOf(authored);
    BrushInit();
    if (!baseTexture_Tex_Used) return WorkingTexture::LogMissing();
    WorkingTexture::ShowOn(currentPanel(), baseTexture_Tex_Used);
}

void AutoPainter::BrushInit() {
    const std::shared_ptr<engine::Texture> brush = currentBrush();
    // The buffer is allocated for this panel's brush, so it has to be renewed when the panel
    // changes. PaintBrushCol hands the same buffer to each stamp.
    BrushStamp::Allocate(brushUV_Col, brush.get());
    const engine::Texture* used = baseTexture_Tex_Used.get();
    engine::log(
        fmt::format("BrushInit :: brushTexture width={} height={} baseTexture_Tex_Used Width={} Height={}",
                    brush ? brush->width() : 0, brush ? brush->height() : 0, used ? used->width() : 0,
                    used ? used->height() : 0));
}

void AutoPainter::ChangeColor(int color) {
    // The negative test comes before the cast, which would turn -1 into a huge number. With three
    // colours, both -1 and 3 fall back to 0.
    if (color < 0 || static_cast<std::size_t>(color) >= colour.size()) {
        engine::log("ChangeColor :: No Color....................");
        color = 0;
    }
    colorIndex = color;
}

void AutoPainter::ActivePaintingSound(bool isActive) {
    engine::Object* sound = paintingSound.get();
    if (!sound) {
        engine::log("ActivePaintingSound:: PaintSound is Null................");
        return;
    }
    // Switches only on a real change, so repeated starts leave a sound object that is already
    // active alone.
    if (sound->activeSelf() != isActive) sound->setActive(isActive);
}

void AutoPainter::AcitveGuidePen(bool isDrawing, bool isActive) {
    engine::Object* pen = currentPen();
    if (!pen) return;
    pen->transform().setEulerAngles(isDrawing ? GuidePen_DrawAngle : GuidePen_BasicAngle);
    pen->setActive(isActive);
}

// The offset is the same whether drawing or not: a pen at (1, 2, 0) with a gap of (0.5, -1, 0)
// gives (1.5, 1, 0).
engine::Vec3 AutoPainter::SetBrushPoint(bool, engine::Vec3 posPen) {
    return posPen + GuidePen_GapPosition;
}

// Projects the pen's tip to the screen and casts from the camera through that point. On false
// pixelUV_Tex keeps its old value, so it may be used only after true.
bool AutoPainter::DetectGuideStartTex() {
    const engine::Object* pen = currentPen();
    if (!pen) return false;
    const engine::Vec3 screen =
        GuidedPainter::PenScreenPoint(object(), SetBrushPoint(false, pen->transform().position()));
    engine::RaycastHit hit;
    if (!GuidedPainter::CastFromCamera(object(), {screen.x, screen.y, 0}, hit)) return false;
    // The hit must be the current panel itself; if the cast reports another object, this frame
    // gets no stamp.
    if (!hit.object || hit.object.get() != currentPanel() || !baseTexture_Tex_Used) return false;
    // Texture coordinates become texels: 0.25 across a texture 512 wide gives 128.
    pixelUV_Tex = {hit.textureCoord.x * static_cast<float>(baseTexture_Tex_Used->width()),
                   hit.textureCoord.y * static_cast<float>(baseTexture_Tex_Used->height())};
    return true;
}

void AutoPainter::PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush) {
    BrushStamp::Paint(baseTexture_Tex_Used.get(), brush.get(), ListEntry(colour, colorIndex), brushOpacity, x, y,
                      StampEdge::PerPixelClip, brushUV_Col, areaCheck);
    areaCheck = false;
    i = 0;
    j = 0;
}

HANGUL_REGISTER(AutoPainter) {
    using T = AutoPainter;
    type.field("objectToBePainted", &T::objectToBePainted)
        .field("baseTexture_Tex", &T::baseTexture_Tex)
        .field("baseTexture_Tex_Used", &T::baseTexture_Tex_Used)
        .field("brushUV_Col", &T::brushUV_Col)
        .field("brushTexture", &T::brushTexture)
        .field("GuidePen", &T::GuidePen)
        .field("GuidePen_GapPosition", &T::GuidePen_GapPosition)
        .field("GuidePen_BasicAngle", &T::GuidePen_BasicAngle)
        .field("GuidePen_DrawAngle", &T::GuidePen_DrawAngle)
        .field("paintingSound", &T::paintingSound)
        .field("isShowCompleteImage", &T::isShowCompleteImage)
        .field("CompleteImages", &T::CompleteImages)
        .field("CompleteImages_GapPosition", &T::CompleteImages_GapPosition)
        .field("brushOpacity", &T::brushOpacity)
        .field("pixelUV_Tex", &T::pixelUV_Tex)
        .field("colour", &T::colour)
        .field("colorIndex", &T::colorIndex)
        .field("panelIndex", &T::panelIndex)
        .field("penIndex", &T::penIndex)
        .field("GuideStart", &T::GuideStart)
        .field("GuideEnd", &T::GuideEnd)
        .field("HintStart", &T::HintStart)
        .field("HintEnd", &T::HintEnd)
        .field("areaCheck", &T::areaCheck)
        .field("i", &T::i)
        .field("j", &T::j)
        .op("SetGuideStart", &T::SetGuideStart)
        .op("SetGuideEnd", &T::SetGuideEnd)
        .op("SetHintStart", &T::SetHintStart)
        .op("SetHintEnd", &T::SetHintEnd)
        .op("CreatePaintPanel", &T::CreatePaintPanel)
        .op("BrushInit", &T::BrushInit)
        .op("ChangeColor", &T::ChangeColor)
        .op("ActivePaintingSound", &T::ActivePaintingSound)
        .op("AcitveGuidePen", &T::AcitveGuidePen)
        .op("SetBrushPoint", &T::SetBrushPoint)
        .op("DetectGuideStartTex", &T::DetectGuideStartTex)
        .op("PaintBrushCol", &T::PaintBrushCol);
}
