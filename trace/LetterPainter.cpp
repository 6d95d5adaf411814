/*
 * Turns each frame of a letter scene into ink on the working texture. A run casts a ray through
 * the pen's tip and free painting casts one through the finger; either way the hit leaves a paint
 * point in pixelUV_Tex, which the stamping methods read. A run puts down one stamp a frame, while
 * a finger's points are joined into a line. Nothing is painted without the working copy that
 * makeWorkingTexture makes, and free painting also waits for the proceed flag set there.
 */
#include "trace/LetterPainter.hpp"

#include <fmt/format.h>

#include <limits>

#include "common/TouchControl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "trace/WorkingTexture.hpp"

void LetterPainter::onFirstFrame() {
    isMove = false;
    HintEnd = false;
    paintable = false;
    GuideStart = false;
    GuideEnd = false;
    HintStart = false;
}

// The hint run goes first: a guide run started meanwhile waits until the hint's end is honoured.
// An end flag is read only while its run is on, and is cleared together with the start flag.
void LetterPainter::onFrame() {
    ShowPaintColour(currentPen(), currentColour());
    if (HintStart) {
        if (HintEnd) HintStart = HintEnd = false;
    } else if (GuideStart) {
        if (GuideEnd) GuideStart = GuideEnd = false;
    } else {
        return freePainting();
    }
    // A run's ink is not part of the child's line.
    line_.Break();
    if (DetectGuideStartTex()) stamp();
}

void LetterPainter::freePainting() {
    // Losing any of these conditions breaks the line, so painting resumed later is not joined
    // across the gap.
    if (!paintable || !proceed || !currentBrush()) return line_.Break();
    if (!isMove && TouchControl::IsTouchDown()) {
        line_.Break();
        startStroke(TouchControl::GetScreenPoint());
    }
    // No stroke is under way. A drag that slides onto the panel still paints: DetectPaintableTex
    // sets isMove itself, so such a stroke calls dragHit but not strokeStarted.
    if (!isMove) {
        if (DetectPaintableTex()) stampLine();
        return;
    }
    if (TouchControl::IsTouchUp()) {
        isMove = false;
        strokeEnded();
    }
    // Off the panel the line breaks: where the finger comes back is not joined to where it left.
    if (DetectPaintableTex())
        stampLine();
    else
        line_.Break();
    if (!isMove) line_.Break();
}

void LetterPainter::startStroke(const engine::Vec3& finger) {
    engine::RaycastHit hit;
    if (!CastFromCamera(object(), {finger.x + Offset.x, finger.y + Offset.y, finger.z}, hit)) return;
    engine::Object* pen = currentPen();
    if (fingerDownAcceptsAnyObject() || (hit.object && hit.object.get() == currentPanel())) {
        if (pen) pen->transform().setPosition(penForPoint(hit.point));
        strokeStarted();
        isMove = true;
    }
    if (!logsFingerDown()) return;
    const engine::Vec3 p = pen ? pen->transform().position() : engine::Vec3(0, 0, 0);
    engine::log(fmt::format("DetectPaintableTex :: GuidePen.transform.position = ({:.2f}, {:.2f}, {:.2f})",
                            p.x, p.y, p.z));
}

void LetterPainter::makeWorkingTexture(const std::shared_ptr<engine::Texture>& authored) {
    baseTexture_Tex_Used = WorkingTexture::CopyOf(authored);
    // BrushInit comes after the copy because an override may log the copy's size through
    // logBrushInit. It runs even when there is no copy.
    BrushInit();
    proceed = baseTexture_Tex_Used != nullptr;
    if (!proceed) return WorkingTexture::LogMissing();
    WorkingTexture::ShowOn(currentPanel(), baseTexture_Tex_Used);
}

void LetterPainter::BrushInit() {
    BrushStamp::Allocate(brushUV_Col, currentBrush().get());
}

void LetterPainter::logBrushInit() const {
    const std::shared_ptr<engine::Texture> brush = currentBrush();
    const engine::Texture* used = baseTexture_Tex_Used.get();
    engine::log(
        fmt::format("BrushInit :: brushTexture width={} height={} baseTexture_Tex_Used Width={} Height={}",
                    brush ? brush->width() : 0, brush ? brush->height() : 0, used ? used->width() : 0,
                    used ? used->height() : 0));
}

// Casting a float outside int's range is undefined, so both ends and NaN are handled first;
// 2147483520 is the largest float below 2^31. In between, 12.9 gives 12 and -0.4 gives 0, so a
// point less than one pixel left of the texture counts as column 0.
int LetterPainter::ToPixel(float v) {
    if (!(v == v)) return std::numeric_limits<int>::min();
    if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

bool LetterPainter::CastFromCamera(const engine::Object& cameraHolder, const engine::Vec3& screen,
                                   engine::RaycastHit& hit, float maxDistance) {
    const engine::Camera* camera = cameraHolder.get<engine::Camera>();
    if (!camera) return false;
    return engine::Physics::Raycast(camera->screenPointToRay(screen), maxDistance, hit);
}

engine::Vec3 LetterPainter::PenScreenPoint(const engine::Object& cameraHolder, const engine::Vec3& world) {
    const engine::Camera* camera = cameraHolder.get<engine::Camera>();
    return camera ? camera->worldToScreenPoint(world) : engine::Vec3(0, 0, 0);
}

// Scales the texture coordinate by the copy's size: (0.5, 0.25) on 512 by 256 pixels gives (256,
// 64). A coordinate of 1 gives the width itself, one past the last column, and is left to the edge
// policy.
bool LetterPainter::takeTexturePoint(const engine::RaycastHit& hit) {
    if (!baseTexture_Tex_Used) return false;
    pixelUV_Tex = {hit.textureCoord.x * static_cast<float>(baseTexture_Tex_Used->width()),
                   hit.textureCoord.y * static_cast<float>(baseTexture_Tex_Used->height())};
    return true;
}

bool LetterPainter::DetectGuideStartTex() {
    const engine::Object* pen = currentPen();
    if (!pen) return false;
    // The tip goes from the world to the screen and back into a ray, so the ink lands where the
    // tip is seen over the surface, even when the pen floats in front of it.
    const engine::Vec3 screen = PenScreenPoint(object(), tipOfPen(pen->transform().position()));
    engine::RaycastHit hit;
    if (!CastFromCamera(object(), {screen.x, screen.y, 0}, hit)) return false;
    if (!penRayAcceptsAnyObject() && (!hit.object || hit.object.get() != currentPanel())) return false;
    return takeTexturePoint(hit);
}

bool LetterPainter::DetectPaintableTex() {
    if (!TouchControl::IsTouchDrag()) return false;
    const engine::Vec3 finger = TouchControl::GetScreenPoint();
    engine::RaycastHit hit;
    if (!CastFromCamera(object(), {finger.x + Offset.x, finger.y + Offset.y, finger.z}, hit)) return false;
    if (!hit.object || hit.object.get() != currentPanel()) return false;
    // From here on the hit counts as a stroke even if no paint point follows: the pen moves and
    // isMove is set before takeTexturePoint can refuse.
    dragHit();
    if (engine::Object* pen = currentPen()) pen->transform().setPosition(penForPoint(hit.point));
    isMove = true;
    return takeTexturePoint(hit);
}

void LetterPainter::stamp() {
    PaintBrushCol(ToPixel(pixelUV_Tex.x), ToPixel(pixelUV_Tex.y), currentBrush());
}

void LetterPainter::stampLine() {
    const std::shared_ptr<engine::Texture> brush = currentBrush();
    // A skipped stamp must not be filled in by the line either, so the line is moved on to this
    // point and the lone stamp call uses up areaCheck.
    if (areaCheck || !brush) {
        line_.SkipTo(pixelUV_Tex);
        return stamp();
    }
    // Every stamp but the last goes in without an upload; the last one's stamp uploads the line.
    const std::vector<engine::Vec2> points = line_.To(pixelUV_Tex, *brush);
    const engine::Color* paint = currentColour();
    // With three points, the first two are stamped here and the third by PaintBrushCol, so the
    // texture is uploaded once for the whole line. The list must hold at least one point for
    // back() below.
    for (size_t k = 0; k + 1 < points.size(); ++k)
        if (baseTexture_Tex_Used && paint)
            BrushStamp::Stamp(*baseTexture_Tex_Used, *brush, *paint, brushOpacity, ToPixel(points[k].x),
                              ToPixel(points[k].y), stampEdge(), brushUV_Col);
    PaintBrushCol(ToPixel(points.back().x), ToPixel(points.back().y), brush);
}

void LetterPainter::ShowPaintColour(engine::Object* pen, const engine::Color* colour) {
    if (!pen || !colour) return;
    if (auto* picture = pen->getInChildren<engine::SpriteRenderer>(true)) picture->color = *colour;
}

void LetterPainter::PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush) {
    BrushStamp::Paint(baseTexture_Tex_Used.get(), brush.get(), currentColour(), brushOpacity, x, y,
                      stampEdge(), brushUV_Col, areaCheck);
    // The skip is spent by this call whether or not there was anything to paint on.
    areaCheck = false;
    i = 0;
    j = 0;
}

void LetterPainter::PaintBaseTextureAll() {
    const engine::Color* paint = currentColour();
    if (!baseTexture_Tex_Used || !paint) return;
    baseTexture_Tex_Used->fill(*paint);
    baseTexture_Tex_Used->apply();
}

// PaintDirector finds flags and operations by these strings, so a renamed one is no longer
// reached. The finger's fields are left to RegisterFinger.
HANGUL_REGISTER(LetterPainter) {
    using T = LetterPainter;
    type.field("baseTexture_Tex_Used", &T::baseTexture_Tex_Used)
        .field("brushUV_Col", &T::brushUV_Col)
        .field("brushOpacity", &T::brushOpacity)
        .field("pixelUV_Tex", &T::pixelUV_Tex)
        .field("GuideStart", &T::GuideStart)
        .field("GuideEnd", &T::GuideEnd)
        .field("proceed", &T::proceed)
        .field("areaCheck", &T::areaCheck)
        .field("i", &T::i)
        .field("j", &T::j)
        .op("BrushInit", &T::BrushInit)
        .op("DetectGuideStartTex", &T::DetectGuideStartTex)
        .op("PaintBrushCol", &T::PaintBrushCol)
        .op("PaintBaseTextureAll", &T::PaintBaseTextureAll);
}
