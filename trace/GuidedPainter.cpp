#include "trace/GuidedPainter.hpp"

#include "trace/WorkingTexture.hpp"
#include <fmt/format.h>

#include <limits>
#include <string>

#include "common/ListEntry.hpp"
#include "common/TouchControl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "trace/BrushStamp.hpp"

engine::Object* GuidedPainter::currentPen() const {
    const auto* pen = ListEntry(GuidePen, colorIndex);
    return pen ? pen->get() : nullptr;
}

engine::Object* GuidedPainter::currentPanel() const {
    const auto* panel = ListEntry(objectToBePainted, panelIndex);
    return panel ? panel->get() : nullptr;
}

void GuidedPainter::onFirstFrame() {
    isMove = false;
    HintEnd = false;
    paintable = false;
    GuideStart = false;
    GuideEnd = false;
    HintStart = false;
    AcitveGuidePen(false, false);
    CreatePaintPanel(0);
}

void GuidedPainter::onFrame() {
    if (HintStart) {
        if (HintEnd) HintStart = HintEnd = false;
    } else if (GuideStart) {
        if (GuideEnd) GuideStart = GuideEnd = false;
    } else {
        if (!paintable || !proceed || !ListEntryOrNone(brushTexture, panelIndex)) return;
        if (!isMove && TouchControl::IsTouchDown()) {
            const engine::Vec3 finger = TouchControl::GetScreenPoint();
            engine::RaycastHit hit;
            if (CastFromCamera(object(), {finger.x + Offset.x, finger.y + Offset.y, finger.z}, hit)) {
                engine::Object* pen = currentPen();
                if (hit.object.get() == currentPanel() && hit.object) {
                    if (pen) pen->transform().setPosition(SetBrushPoint(true, hit.point));
                    ActivePaintingSound(true);
                    isMove = true;
                }
                const engine::Vec3 p = pen ? pen->transform().position() : engine::Vec3(0, 0, 0);
                engine::log(fmt::format(
                    "DetectPaintableTex :: GuidePen.transform.position = ({:.2f}, {:.2f}, {:.2f})", p.x, p.y,
                    p.z));
            }
        }
        if (!isMove) {
            if (DetectPaintableTex()) stamp();
            return;
        }
        if (TouchControl::IsTouchUp()) {
            ActivePaintingSound(false);
            isMove = false;
        }
        if (DetectPaintableTex()) stamp();
        return;
    }
    if (DetectGuideStartTex()) stamp();
}

void GuidedPainter::CreatePaintPanel(int panel) {
    panelIndex = panel;
    const std::shared_ptr<engine::Texture> authored = ListEntryOrNone(baseTexture_Tex, panelIndex);
    baseTexture_Tex_Used = WorkingTexture::CopyOf(authored);
    BrushInit();
    proceed = baseTexture_Tex_Used != nullptr;
    if (!proceed) return WorkingTexture::LogMissing();
    WorkingTexture::ShowOn(currentPanel(), baseTexture_Tex_Used);
}

void GuidedPainter::poseCurrentPen(const engine::Vec3& angles, bool isActive) {
    engine::Object* pen = currentPen();
    if (!pen) return;
    pen->transform().setEulerAngles(angles);
    pen->setActive(isActive);
}

void GuidedPainter::SetPainterStart(int color) {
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
    ChangeColor(0);
    AcitveGuidePen(true, true);
    brushOpacity = 0.9f;
    GuideStart = true;
    GuideEnd = false;
    ActivePaintingSound(true);
}

void GuidedPainter::endGuide(bool isActivePen, bool isActivePanel) {
    AcitveGuidePen(false, isActivePen);
    GuideEnd = true;
    ActivePaintingSound(false);
    if (engine::Object* panel = currentPanel()) panel->setActive(isActivePanel);
}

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

void GuidedPainter::ChangeColor(int color) {
    if (color < 0 || static_cast<std::size_t>(color) >= colour.size()) {
        engine::log("ChangeColor :: No Color....................");
        color = 0;
    }
    colorIndex = color;
}

void GuidedPainter::BrushInit() {
    const std::shared_ptr<engine::Texture> brush = ListEntryOrNone(brushTexture, panelIndex);
    BrushStamp::Allocate(brushUV_Col, brush.get());
    const engine::Texture* used = baseTexture_Tex_Used.get();
    engine::log(
        fmt::format("BrushInit :: brushTexture width={} height={} baseTexture_Tex_Used Width={} Height={}",
                    brush ? brush->width() : 0, brush ? brush->height() : 0, used ? used->width() : 0,
                    used ? used->height() : 0));
}

engine::Vec3 GuidedPainter::SetBrushPoint(bool, engine::Vec3 posPen) {
    return posPen + penGap();
}

int GuidedPainter::ToPixel(float v) {
    if (!(v == v)) return std::numeric_limits<int>::min();
    if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

bool GuidedPainter::CastFromCamera(const engine::Object& cameraHolder, const engine::Vec3& screen,
                                   engine::RaycastHit& hit, float maxDistance) {
    const engine::Camera* camera = cameraHolder.get<engine::Camera>();
    if (!camera) return false;
    return engine::Physics::Raycast(camera->screenPointToRay(screen), maxDistance, hit);
}

engine::Vec3 GuidedPainter::PenScreenPoint(const engine::Object& cameraHolder, const engine::Vec3& world) {
    const engine::Camera* camera = cameraHolder.get<engine::Camera>();
    return camera ? camera->worldToScreenPoint(world) : engine::Vec3(0, 0, 0);
}

bool GuidedPainter::takeTexturePoint(const engine::RaycastHit& hit) {
    if (!baseTexture_Tex_Used) return false;
    pixelUV_Tex = {hit.textureCoord.x * static_cast<float>(baseTexture_Tex_Used->width()),
                   hit.textureCoord.y * static_cast<float>(baseTexture_Tex_Used->height())};
    return true;
}

bool GuidedPainter::DetectGuideStartTex() {
    const engine::Object* pen = currentPen();
    if (!pen) return false;
    const engine::Vec3 screen = PenScreenPoint(object(), SetBrushPoint(false, pen->transform().position()));
    engine::RaycastHit hit;
    if (!CastFromCamera(object(), {screen.x, screen.y, 0}, hit)) return false;
    if (!penRayAcceptsAnyObject() && (!hit.object || hit.object.get() != currentPanel())) return false;
    return takeTexturePoint(hit);
}

bool GuidedPainter::DetectPaintableTex() {
    if (!TouchControl::IsTouchDrag()) return false;
    const engine::Vec3 finger = TouchControl::GetScreenPoint();
    engine::RaycastHit hit;
    if (!CastFromCamera(object(), {finger.x + Offset.x, finger.y + Offset.y, finger.z}, hit)) return false;
    if (!hit.object || hit.object.get() != currentPanel()) return false;
    if (dragHitStartsSound()) ActivePaintingSound(true);
    if (engine::Object* pen = currentPen()) pen->transform().setPosition(SetBrushPoint(true, hit.point));
    isMove = true;
    return takeTexturePoint(hit);
}

void GuidedPainter::stamp() {
    PaintBrushCol(ToPixel(pixelUV_Tex.x), ToPixel(pixelUV_Tex.y), ListEntryOrNone(brushTexture, panelIndex));
}

void GuidedPainter::PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush) {
    BrushStamp::Paint(baseTexture_Tex_Used.get(), brush.get(), ListEntry(colour, colorIndex), brushOpacity, x, y,
                      StampEdge::PerPixelClip, brushUV_Col, areaCheck);
    areaCheck = false;
    i = 0;
    j = 0;
}

void GuidedPainter::PaintBaseTextureAll() {
    const engine::Color* paint = ListEntry(colour, colorIndex);
    if (!baseTexture_Tex_Used || !paint) return;
    baseTexture_Tex_Used->fill(*paint);
    baseTexture_Tex_Used->apply();
}

HANGUL_REGISTER(GuidedPainter) {
    using T = GuidedPainter;
    type.field("objectToBePainted", &T::objectToBePainted)
        .field("baseTexture_Tex", &T::baseTexture_Tex)
        .field("baseTexture_Tex_Used", &T::baseTexture_Tex_Used)
        .field("brushUV_Col", &T::brushUV_Col)
        .field("brushTexture", &T::brushTexture)
        .field("GuidePen", &T::GuidePen)
        .field("paintingSound", &T::paintingSound)
        .field("brushOpacity", &T::brushOpacity)
        .field("pixelUV_Tex", &T::pixelUV_Tex)
        .field("colour", &T::colour)
        .field("colorIndex", &T::colorIndex)
        .field("panelIndex", &T::panelIndex)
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
        .op("CreatePaintPanel", &T::CreatePaintPanel)
        .op("AcitveGuidePen", &T::AcitveGuidePen)
        .op("SetPainterStart", &T::SetPainterStart)
        .op("SetPainterEnd", &T::SetPainterEnd)
        .op("SetGuideStart", &T::SetGuideStart)
        .op("SetHintStart", &T::SetHintStart)
        .op("ActivePaintingSound", &T::ActivePaintingSound)
        .op("ChangeColor", &T::ChangeColor)
        .op("BrushInit", &T::BrushInit)
        .op("SetBrushPoint", &T::SetBrushPoint)
        .op("DetectGuideStartTex", &T::DetectGuideStartTex)
        .op("DetectPaintableTex", &T::DetectPaintableTex)
        .op("PaintBrushCol", &T::PaintBrushCol)
        .op("PaintBaseTextureAll", &T::PaintBaseTextureAll);
}
