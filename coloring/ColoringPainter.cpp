/*
 * Paints on a sprite by finger, and by dots while a guide or hint runs. Each frame, onFrame picks
 * one of two paths: a running hint or guide stamps a dot where the ray from screen point zero
 * lands, and otherwise freePainting follows the touch. Both turn a ray hit into pixelUV_Tex and
 * end in stampAt, which writes into baseTexture_Tex_Used, a working copy of baseTexture_Tex.
 * CreatePaintPanel must have made that copy before anything can be painted. The start and end
 * setters mostly raise flags that the next onFrame acts on, and line_ joins the touch points of
 * one stroke.
 */
#include "coloring/ColoringPainter.hpp"

#include <fmt/format.h>


#include "common/ListEntry.hpp"
#include "common/OneTouchControl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "trace/BrushStamp.hpp"
#include "trace/GuidedPainter.hpp"
#include "trace/WorkingTexture.hpp"

using engine::log;


// Null in two cases: penType points outside the list, or the entry itself holds no object. Callers
// have to check before use.
engine::Object* ColoringPainter::currentPen() const {
    const auto* pen = ListEntry(DrawPen, penType);
    return pen ? pen->get() : nullptr;
}

engine::Object* ColoringPainter::currentPanel() const {
    const auto* panel = ListEntry(objectToBePainted, panelIndex);
    return panel ? panel->get() : nullptr;
}

std::shared_ptr<engine::Texture> ColoringPainter::currentBrush() const {
    return ListEntryOrNone(brushTexture, brushIndex);
}

// ---------------------------------------------------------------- lifecycle

void ColoringPainter::onCreate() {
    // The tag lookup only chooses the log line; painting works the same either way.
    if (runtime().findWithTag("TouchUIControl"))
        log("ColoringPainter :: TouchUIControl connected..............");
    else
        log("ColoringPainter :: TouchUIControl not find..........sceneName=" + object().name());
    // paintable stays off until onFirstFrame has made the working texture.
    isMove = false;
    HintEnd = false;
    paintable = false;
    GuideStart = false;
    GuideEnd = false;
    HintStart = false;
}

void ColoringPainter::onFirstFrame() {
    CreatePaintPanel(0);
    paintable = true;
}

void ColoringPainter::onFrame() {
    // A hint is looked at before a guide, so with both running the guide's end flag waits until
    // the hint is over. The frame that ends a hint still goes on to one last dot below, while the
    // frame that ends a guide returns without one.
    if (HintStart) {
        if (HintEnd) HintStart = HintEnd = false;
    } else if (GuideStart) {
        if (GuideEnd) {
            GuideStart = GuideEnd = false;
            log("TracePainter:: Guide Skip...");
            return;
        }
    } else {
        return freePainting();
    }
    // A run's stamps are dots at the corner, not part of the child's line.
    line_.Break();
    if (DetectGuideStartTex())
        PaintBrushCol(GuidedPainter::ToPixel(pixelUV_Tex.x), GuidedPainter::ToPixel(pixelUV_Tex.y),
                      currentBrush());
}

void ColoringPainter::freePainting() {
    if (!paintable || !proceed || !currentBrush()) {
        // Painting was switched off under a finger (a second finger on a button): the stroke ends here,
        // so its sound stops and no stamp lands later where the finger no longer is.
        if (isMove) endStroke();
        return;
    }
    if (!isMove) {
        // A stroke begins only in the frame of the press. A finger that slides onto the panel from
        // outside, or stays down after its stroke was cut off, paints nothing until it is lifted
        // and pressed again.
        if (!OneTouchControl::IsTouchDown()) return;
        const engine::Vec3 touch = OneTouchControl::GetScreenPoint();
        lastMousePosition = currentMousePosition = touch;
        engine::RaycastHit hit;
        // Offset shifts the ray of the press only; the moves in DetectPaintableTex cast from the
        // plain touch point.
        if (!cast({touch.x + Offset.x, touch.y + Offset.y, touch.z}, hit)) return;
        if (!hit.object || hit.object.get() != currentPanel()) return;
        SetDrawPen(0, SetBrushPoint(true, hit.point));
        ActivePaintingSound(true);
        // Set only after the ray has hit the current panel, so a press elsewhere leaves no stroke,
        // sound or pen behind.
        isMove = true;
        // The line starts where the stroke's ray landed; that point is painted with the first move.
        if (takeTexturePoint(hit.textureCoord + posDrawPen_RealXYGap, nullptr))
            line_.Start(pixelUV_Tex);
        else
            line_.Break();
    }
    // The release is tested before the movement, so the frame in which the finger lifts adds no
    // stamp, even if it also moved.
    if (OneTouchControl::IsTouchUp())
        endStroke();
    else if (isMove && DetectPaintableTex())
        stamp();
}

void ColoringPainter::endStroke() {
    ActivePaintingSound(false);
    isMove = false;
    line_.Break();
}

// ---------------------------------------------------------------- surface and brush

void ColoringPainter::CreatePaintPanel(int panel) {
    // Set first, because currentPanel() below looks the panel up through this index.
    panelIndex = panel;
    // Painting goes to a copy, so the original stays blank for the eraser to restore from and for
    // PaintedPixels to compare with. Calling this again therefore drops whatever was painted so
    // far.
    baseTexture_Tex_Used = WorkingTexture::CopyOf(baseTexture_Tex);
    line_.Break();
    BrushInit();
    // Without a copy, proceed stays false and freePainting refuses every touch.
    proceed = baseTexture_Tex_Used != nullptr;
    if (proceed) WorkingTexture::ShowOn(currentPanel(), baseTexture_Tex_Used);
}

// brushUV_Col is the scratch buffer handed to BrushStamp::Stamp. It is allocated for the current
// brush, so it is renewed whenever the panel or the brush changes.
void ColoringPainter::BrushInit() { BrushStamp::Allocate(brushUV_Col, currentBrush().get()); }

void ColoringPainter::ChangeBrush(int index) {
    // The index is stored unchecked. It is looked up again at each use, and freePainting ends the
    // stroke while it yields no brush.
    brushIndex = index;
    BrushInit();
}

void ColoringPainter::ChangeColor(int color) {
    // The negative test has to come first, since a negative number cast to size_t becomes huge.
    // With five colours, 4 is kept, while 5 and -1 both become 0.
    if (color < 0 || static_cast<std::size_t>(color) >= paintColor.size()) {
        log("ChangeColor :: No Color....................");
        color = 0;
    }
    colorIndex = color;
}

// ---------------------------------------------------------------- pens

void ColoringPainter::SetDrawPen(int drawType, engine::Vec3 drawPos) {
    // Type 0 shows the pen and places it, as at the start of a stroke; type 1 only moves it. Other
    // values are ignored.
    if (drawType != 0 && drawType != 1) return;
    engine::Object* pen = currentPen();
    if (!pen) return;
    if (drawType == 0) pen->setActive(true);
    pen->transform().setPosition(drawPos);
}

void ColoringPainter::SetPenType(int penIndex) {
    engine::Object* chosen = ListEntryOrNone(DrawPen, penIndex).get();
    // The new pen takes over the old one's place. This must happen before penType changes, because
    // currentPen() reads it.
    if (engine::Object* current = currentPen(); chosen && current)
        chosen->transform().setPosition(current->transform().position());
    // The chosen pen is skipped so that it is not switched off and on again. If the index names no
    // pen, all of them are hidden and currentPen() is null from then on.
    for (auto& pen : DrawPen)
        if (engine::Object* o = pen.get(); o && o != chosen) o->setActive(false);
    if (chosen) chosen->setActive(true);
    penType = penIndex;
}

void ColoringPainter::IsActivePen(bool isActive) {
    // Turning this off during a stroke does not stop it at once; the next freePainting call sees
    // the flag and ends it, sound included.
    paintable = isActive;
    if (engine::Object* pen = currentPen()) pen->setActive(isActive);
}

void ColoringPainter::SetDirectionPen(bool isRight) {
    for (auto& pen : DrawPen)
        if (engine::Object* o = pen.get())
            if (auto* picture = o->get<engine::SpriteRenderer>()) picture->flipX = isRight;
    posDrawPen_RealXYGap.x = -posDrawPen_RealXYGap.x;
    posGuidePen_Gap.x = -posGuidePen_Gap.x;
}

engine::Vec3 ColoringPainter::SetBrushPoint(bool isHitToBrush, engine::Vec3 posPen) {
    // Goes from the touched point to the pen's place, or back with false. With a gap of (0.5, 1,
    // 0), a hit at (2, 3, 0) puts the pen at (2.5, 4, 0).
    return isHitToBrush ? posPen + posGuidePen_Gap : posPen - posGuidePen_Gap;
}

void ColoringPainter::ActivePaintingSound(bool isActive) {
    engine::show(paintingSound, isActive);
    engine::show(effectDrawPen, isActive);
}

// ---------------------------------------------------------------- states

void ColoringPainter::SetPainterState(int paintState) {
    // Only 0 and 2 have an effect; any other state leaves paintable as it was.
    if (paintState == 0) paintable = true;
    if (paintState == 2) paintable = false;
}

void ColoringPainter::SetPainterEnd() { paintable = false; }

void ColoringPainter::SetGuideStart() {
    log("ColoringPainter::SetGuideStart....................");
    brushOpacity = 0.9f;
    GuideStart = true;
    // Cleared here because an end called with no guide running leaves the flag up, and it would
    // stop this guide on its first frame.
    GuideEnd = false;
    ActivePaintingSound(true);
}

void ColoringPainter::SetGuideEnd() {
    log("ColoringPainter::SetGuideEnd....................");
    // The sound stops at once, but the guide itself ends in the next onFrame that reaches its
    // branch, which lowers both flags.
    GuideEnd = true;
    ActivePaintingSound(false);
}

void ColoringPainter::SetHintStart() {
    brushOpacity = 0.9f;
    HintStart = true;
    // As with the guide, a leftover end flag would cut the new hint short.
    HintEnd = false;
    ActivePaintingSound(true);
}

void ColoringPainter::SetHintEnd() {
    HintEnd = true;
    ActivePaintingSound(false);
}

// ---------------------------------------------------------------- paint points

bool ColoringPainter::cast(const engine::Vec3& screen, engine::RaycastHit& hit) const {
    // A negative or NaN limit reaches nothing.
    return GuidedPainter::CastFromCamera(object(), screen, hit, distanceRaycast >= 0 ? distanceRaycast : 0);
}

bool ColoringPainter::DetectPaintableTex() {
    currentMousePosition = OneTouchControl::GetScreenPoint();
    // A resting finger adds no stamps, and returning before the break below keeps its line whole.
    if (glm::distance(currentMousePosition, lastMousePosition) == 0) return false;
    const BrushLine kept = line_;
    // Off the surface the line breaks: where the finger comes back is not joined to where it left.
    line_.Break();
    engine::RaycastHit hit;
    if (!cast(currentMousePosition, hit)) return false;
    engine::Object* other = hit.object.get();
    if (other != currentPanel() || !other) {
        log("ColoringPainter::DetectPaintableTex- Other gameobject = " + (other ? other->name() : std::string("null")));
        return false;
    }
    SetDrawPen(1, SetBrushPoint(true, hit.point));
    if (!takeTexturePoint(hit.textureCoord + posDrawPen_RealXYGap, "DetectPaintableTex")) return false;
    // Put back only once every check has passed, so each early return above leaves the line
    // broken.
    line_ = kept;
    // Moves on only with a point that was taken. If the finger goes from (100, 50) on the panel to
    // (300, 50) beside it, this stays (100, 50), so the ray is cast again each frame even while
    // the finger rests there.
    lastMousePosition = currentMousePosition;
    return true;
}

bool ColoringPainter::DetectGuideStartTex() {
    engine::RaycastHit hit;
    // Unlike a touch, the guide's point gets no pen gap added.
    return cast({0, 0, 0}, hit) && takeTexturePoint(hit.textureCoord, "DetectGuideStartTex");
}

// A null caller keeps a missing texture out of the log.
bool ColoringPainter::takeTexturePoint(const engine::Vec2& textureCoord, const char* caller) {
    const engine::Texture* used = baseTexture_Tex_Used.get();
    if (!used) {
        if (caller) log(fmt::format("ColoringPainter::{}- baseTexture_Tex_Used is Null...", caller));
        return false;
    }
    // Scales the 0 to 1 coordinate to pixels: (0.25, 0.5) on a 1024 x 512 texture gives (256,
    // 256). Nothing is clamped, and an added pen gap can push the point past the edge; stampAt
    // refuses stamps that do not fit.
    pixelUV_Tex = textureCoord * engine::Vec2(static_cast<float>(used->width()), static_cast<float>(used->height()));
    return true;
}

// ---------------------------------------------------------------- the stamp

void ColoringPainter::stamp() {
    const std::shared_ptr<engine::Texture> brush = currentBrush();
    // areaCheck swallows exactly one piece of the line and is cleared as it does so.
    if (areaCheck || !brush) {
        // This frame's piece of the line is skipped; the line goes on from its end.
        areaCheck = false;
        line_.SkipTo(pixelUV_Tex);
        return;
    }
    // One move can need several stamps, since the finger may travel far between two frames.
    const std::vector<engine::Vec2> points = line_.To(pixelUV_Tex, *brush);
    // Every stamp of the line that fits is painted; only the first refused one is reported, so a line
    // along the edge does not flood the log.
    bool written = false, reported = false;
    for (const engine::Vec2& p : points) {
        const Stamped result =
            stampAt(GuidedPainter::ToPixel(p.x), GuidedPainter::ToPixel(p.y), *brush, !reported);
        written |= result == Stamped::Written;
        reported |= result == Stamped::Refused;
    }
    if (!written) return;
    // Called once for the whole piece rather than per stamp, and not at all when every stamp was
    // refused.
    baseTexture_Tex_Used->apply();
    i = 0;
    j = 0;
}

ColoringPainter::Stamped ColoringPainter::stampAt(int x, int y, const engine::Texture& brush, bool report) {
    engine::Texture* target = baseTexture_Tex_Used.get();
    if (!target || !target->hasPixels() || !brush.hasPixels()) return Stamped::Nothing;
    // A stamp has to fit entirely; one pixel over the edge refuses it all. posX and posY then hold
    // the position that gets logged.
    if (BrushStamp::FirstOutside(target->width(), target->height(), brush.width(), brush.height(), x, y, posX,
                                 posY)) {
        if (report) log(fmt::format("Out of Area...........posX={} posY={}", posX, posY));
        return Stamped::Refused;
    }
    // A palette entry the scene set out of range paints with the eraser, as ChangeColor picks.
    if (!ListEntry(paintColor, colorIndex)) ChangeColor(colorIndex);
    const engine::Color* paint = ListEntry(paintColor, colorIndex);
    // Still null with an empty palette, where even index 0 has no entry.
    if (!paint) return Stamped::Nothing;
    // Erasing brings back the blank's pixels under the brush and uses neither colour nor opacity.
    // With no blank to copy from, the palette colour is stamped instead.
    if (erasing() && baseTexture_Tex)
        BrushStamp::Restore(*target, *baseTexture_Tex, brush, x, y);
    else
        BrushStamp::Stamp(*target, brush, *paint, brushOpacity, x, y, StampEdge::WholeStampReport,
                          brushUV_Col);
    // The last column and row the stamp covered. A brush 64 wide at x = 100 spans 68 to 131, so
    // posX becomes 131.
    posX = x - brush.width() / 2 + brush.width() - 1;
    posY = y - brush.height() / 2 + brush.height() - 1;
    return Stamped::Written;
}

// Stamps a single dot, with no line leading to it, and applies it at once. A raised areaCheck uses
// up one call without painting.
void ColoringPainter::PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush) {
    if (areaCheck) {
        areaCheck = false;
        return;
    }
    if (!brush || stampAt(x, y, *brush, true) != Stamped::Written) return;
    baseTexture_Tex_Used->apply();
    areaCheck = false;
    i = 0;
    j = 0;
}

void ColoringPainter::PaintBaseTextureAll() {
    // An index outside the palette does nothing here, whereas stampAt falls back to entry 0.
    const engine::Color* paint = ListEntry(paintColor, colorIndex);
    if (!baseTexture_Tex_Used || !paint) return;
    baseTexture_Tex_Used->fill(*paint);
    baseTexture_Tex_Used->apply();
}

// Counts the pixels that now differ from the blank, so erased spots drop out again and paint of
// the same colour as the blank is not counted. It visits every pixel, over a million on a 1024 x
// 1024 texture, which makes it too heavy to call each frame.
int ColoringPainter::PaintedPixels() const {
    const engine::Texture* used = baseTexture_Tex_Used.get();
    const engine::Texture* blank = baseTexture_Tex.get();
    if (!used || !blank) return 0;
    int n = 0;
    for (int y = 0; y < used->height(); ++y)
        for (int x = 0; x < used->width(); ++x) n += !(used->getPixel(x, y) == blank->getPixel(x, y));
    return n;
}

HANGUL_REGISTER(ColoringPainter) {
    using T = ColoringPainter;
    // The strings are the keys and stay as they are when a C++ member is renamed, so change them
    // only together with whatever looks them up. line_ is not listed: the stroke in progress is
    // private working state.
    type.field("objectToBePainted", &T::objectToBePainted)
        .field("baseTexture_Tex", &T::baseTexture_Tex)
        .field("baseTexture_Tex_Used", &T::baseTexture_Tex_Used)
        .field("distanceRaycast", &T::distanceRaycast)
        .field("brushUV_Col", &T::brushUV_Col)
        .field("brushTexture", &T::brushTexture)
        .field("DrawPen", &T::DrawPen)
        .field("posDrawPen_RealXYGap", &T::posDrawPen_RealXYGap)
        .field("penType", &T::penType)
        .field("effectDrawPen", &T::effectDrawPen)
        .field("posGuidePen_Gap", &T::posGuidePen_Gap)
        .field("paintingSound", &T::paintingSound)
        .field("brushOpacity", &T::brushOpacity)
        .field("pixelUV_Tex", &T::pixelUV_Tex)
        .field("paintColor", &T::paintColor)
        .field("colorIndex", &T::colorIndex)
        .field("panelIndex", &T::panelIndex)
        .field("brushIndex", &T::brushIndex)
        .field("paintable", &T::paintable)
        .field("GuideStart", &T::GuideStart)
        .field("GuideEnd", &T::GuideEnd)
        .field("HintStart", &T::HintStart)
        .field("HintEnd", &T::HintEnd)
        .field("proceed", &T::proceed)
        .field("areaCheck", &T::areaCheck)
        .field("isMove", &T::isMove)
        .field("i", &T::i)
        .field("j", &T::j)
        .field("Offset", &T::Offset)
        .field("posX", &T::posX)
        .field("posY", &T::posY)
        .field("lastMousePosition", &T::lastMousePosition)
        .field("currentMousePosition", &T::currentMousePosition)
        .op("CreatePaintPanel", &T::CreatePaintPanel)
        .op("BrushInit", &T::BrushInit)
        .op("ChangeBrush", &T::ChangeBrush)
        .op("ChangeColor", &T::ChangeColor)
        .op("SetPenType", &T::SetPenType)
        .op("IsActivePen", &T::IsActivePen)
        .op("SetDirectionPen", &T::SetDirectionPen)
        .op("SetDrawPen", &T::SetDrawPen)
        .op("SetPainterState", &T::SetPainterState)
        .op("SetPainterEnd", &T::SetPainterEnd)
        .op("SetGuideStart", &T::SetGuideStart)
        .op("SetGuideEnd", &T::SetGuideEnd)
        .op("SetHintStart", &T::SetHintStart)
        .op("SetHintEnd", &T::SetHintEnd)
        .op("ActivePaintingSound", &T::ActivePaintingSound)
        .op("SetBrushPoint", &T::SetBrushPoint)
        .op("DetectPaintableTex", &T::DetectPaintableTex)
        .op("DetectGuideStartTex", &T::DetectGuideStartTex)
        .op("PaintBrushCol", &T::PaintBrushCol)
        .op("PaintBaseTextureAll", &T::PaintBaseTextureAll)
        .op("PaintedPixels", &T::PaintedPixels);
}
