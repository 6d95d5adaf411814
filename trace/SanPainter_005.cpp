#include "trace/SanPainter_005.hpp"

#include "trace/WorkingTexture.hpp"
#include <fmt/format.h>

#include "common/TouchControl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "trace/BrushStamp.hpp"
#include "trace/GuidedPainter.hpp"

void SanPainter_005::onFirstFrame() {
    isMove = false;
    HintEnd = false;
    paintable = false;
    GuideStart = false;
    GuideEnd = false;
    HintStart = false;
    CreatePaintPanel();
}

void SanPainter_005::onFrame() {
    if (HintStart) {
        if (HintEnd) HintStart = HintEnd = false;
    } else if (GuideStart) {
        if (GuideEnd) GuideStart = GuideEnd = false;
    } else {
        if (!paintable || !proceed || !brushTexture) return;
        if (!isMove && TouchControl::IsTouchDown()) {
            const engine::Vec3 finger = TouchControl::GetScreenPoint();
            currentMousePosition = lastMousePosition = finger;
            engine::RaycastHit hit;
            if (GuidedPainter::CastFromCamera(object(), {finger.x + Offset.x, finger.y + Offset.y, finger.z},
                                              hit)) {
                engine::Object* pen = GuidePen.get();
                if (pen) pen->transform().setPosition(hit.point);
                isMove = true;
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
        if (TouchControl::IsTouchUp()) isMove = false;
        if (DetectPaintableTex()) stamp();
        return;
    }
    if (DetectGuideStartTex()) stamp();
}

void SanPainter_005::CreatePaintPanel() {
    baseTexture_Tex_Used = WorkingTexture::CopyOf(baseTexture_Tex);
    BrushInit();
    proceed = baseTexture_Tex_Used != nullptr;
    if (!proceed) return WorkingTexture::LogMissing();
    WorkingTexture::ShowOn(objectToBePainted.get(), baseTexture_Tex_Used);
}

void SanPainter_005::BrushInit() {
    BrushStamp::Allocate(brushUV_Col, brushTexture.get());
}

bool SanPainter_005::takeTexturePoint(const engine::Vec2& textureCoord) {
    if (!baseTexture_Tex_Used) return false;
    pixelUV_Tex = {textureCoord.x * static_cast<float>(baseTexture_Tex_Used->width()),
                   textureCoord.y * static_cast<float>(baseTexture_Tex_Used->height())};
    return true;
}

bool SanPainter_005::DetectGuideStartTex() {
    const engine::Object* pen = GuidePen.get();
    if (!pen) return false;
    const engine::Vec3 screen = GuidedPainter::PenScreenPoint(object(), pen->transform().position());
    engine::RaycastHit hit;
    if (!GuidedPainter::CastFromCamera(object(), {screen.x, screen.y, 0}, hit)) return false;
    return takeTexturePoint(hit.textureCoord);
}

bool SanPainter_005::DetectPaintableTex() {
    if (!TouchControl::IsTouchDrag()) return false;
    const engine::Camera* camera = object().get<engine::Camera>();
    engine::Object* pen = GuidePen.get();
    if (camera && pen) {
        const float depth = camera->worldToScreenPoint(pen->transform().position()).z;
        const engine::Vec3 to =
            camera->screenToWorldPoint({currentMousePosition.x, currentMousePosition.y, depth});
        const engine::Vec3 from =
            camera->screenToWorldPoint({lastMousePosition.x, lastMousePosition.y, depth});
        pen->transform().setPosition(pen->transform().position() + (to - from));
    }
    const engine::Vec3 finger = TouchControl::GetScreenPoint();
    lastMousePosition = currentMousePosition;
    currentMousePosition = finger;
    engine::RaycastHit hit;
    if (!GuidedPainter::CastFromCamera(object(), {finger.x + Offset.x, finger.y + Offset.y, finger.z}, hit))
        return false;
    isMove = true;
    return takeTexturePoint(hit.textureCoord);
}

void SanPainter_005::stamp() {
    PaintBrushCol(GuidedPainter::ToPixel(pixelUV_Tex.x), GuidedPainter::ToPixel(pixelUV_Tex.y), brushTexture);
}

void SanPainter_005::PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush) {
    BrushStamp::Paint(baseTexture_Tex_Used.get(), brush.get(), &colour, brushOpacity, x, y, StampEdge::NoEdgeTest,
                      brushUV_Col, areaCheck);
    areaCheck = false;
    i = 0;
    j = 0;
}

void SanPainter_005::PaintBaseTextureAll() {
    if (!baseTexture_Tex_Used) return;
    baseTexture_Tex_Used->fill(colour);
    baseTexture_Tex_Used->apply();
}

HANGUL_REGISTER(SanPainter_005) {
    using T = SanPainter_005;
    type.field("objectToBePainted", &T::objectToBePainted)
        .field("baseTexture_Tex", &T::baseTexture_Tex)
        .field("baseTexture_Tex_Used", &T::baseTexture_Tex_Used)
        .field("brushUV_Col", &T::brushUV_Col)
        .field("brushTexture", &T::brushTexture)
        .field("GuidePen", &T::GuidePen)
        .field("brushOpacity", &T::brushOpacity)
        .field("pixelUV_Tex", &T::pixelUV_Tex)
        .field("colour", &T::colour)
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
        .field("currentMousePosition", &T::currentMousePosition)
        .field("lastMousePosition", &T::lastMousePosition)
        .op("CreatePaintPanel", &T::CreatePaintPanel)
        .op("BrushInit", &T::BrushInit)
        .op("DetectGuideStartTex", &T::DetectGuideStartTex)
        .op("DetectPaintableTex", &T::DetectPaintableTex)
        .op("PaintBrushCol", &T::PaintBrushCol)
        .op("PaintBaseTextureAll", &T::PaintBaseTextureAll);
}
