#include "trace/SanPainter_008.hpp"

#include "trace/WorkingTexture.hpp"
#include <fmt/format.h>

#include "common/TouchControl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "trace/BrushStamp.hpp"
#include "trace/GuidedPainter.hpp"

void SanPainter_008::onFirstFrame() {
    isMove = false;
    HintEnd = false;
    paintable = false;
    GuideStart = false;
    GuideEnd = false;
    HintStart = false;
    CreatePaintPanel();
}

void SanPainter_008::onFrame() {
    if (HintStart) {
        if (HintEnd) HintStart = HintEnd = false;
    } else if (GuideStart) {
        if (GuideEnd) GuideStart = GuideEnd = false;
    } else {
        if (!paintable || !proceed || !brushTexture) return;
        if (!isMove && TouchControl::IsTouchDown()) {
            const engine::Vec3 finger = TouchControl::GetScreenPoint();
            engine::RaycastHit hit;
            if (GuidedPainter::CastFromCamera(object(), {finger.x + Offset.x, finger.y + Offset.y, finger.z},
                                              hit) &&
                hit.object && hit.object.get() == objectToBePainted.get()) {
                if (engine::Object* pen = GuidePen.get())
                    pen->transform().setPosition(SetBrushPoint(true, hit.point));
                isMove = true;
            }
        }
        if (!isMove) {
            if (DetectPaintableTex()) stamp();
            return;
        }
        if (TouchControl::IsTouchUp()) {
            isMove = false;
            ChangeColor();
        }
        if (DetectPaintableTex()) stamp();
        return;
    }
    if (DetectGuideStartTex()) stamp();
}

void SanPainter_008::CreatePaintPanel() {
    baseTexture_Tex_Used = WorkingTexture::CopyOf(baseTexture_Tex);
    BrushInit();
    proceed = baseTexture_Tex_Used != nullptr;
    if (!proceed) return WorkingTexture::LogMissing();
    WorkingTexture::ShowOn(objectToBePainted.get(), baseTexture_Tex_Used);
}

void SanPainter_008::SetPainterStart() {
    brushOpacity = 0.9f;
    paintable = true;
}

void SanPainter_008::SetPainterEnd() {
    paintable = false;
}

void SanPainter_008::SetGuideStart(bool isChangeColor) {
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
    colorIndex = (next < 0 || static_cast<std::size_t>(next) >= colour.size()) ? 0 : next;
}

void SanPainter_008::BrushInit() {
    BrushStamp::Allocate(brushUV_Col, brushTexture.get());
    const engine::Texture* used = baseTexture_Tex_Used.get();
    engine::log(
        fmt::format("BrushInit :: brushTexture width={} height={} baseTexture_Tex_Used Width={} Height={}",
                    brushTexture ? brushTexture->width() : 0, brushTexture ? brushTexture->height() : 0,
                    used ? used->width() : 0, used ? used->height() : 0));
}

engine::Vec3 SanPainter_008::penModelSize() const {
    const engine::Object* pen = GuidePen.get();
    if (!pen || pen->children().empty()) return {0, 0, 0};
    const engine::Object* holder = pen->children().front();
    if (holder->children().empty()) return {0, 0, 0};
    const engine::Renderer* model = holder->children().front()->get<engine::Renderer>();
    return model ? model->bounds().size : engine::Vec3(0, 0, 0);
}

engine::Vec3 SanPainter_008::SetBrushPoint(bool isHitToBrush, engine::Vec3 posPen) {
    const engine::Vec3 s = penModelSize();
    const engine::Vec3 tipToPen{0, s.y / 2, -s.z / 2};
    return isHitToBrush ? posPen + tipToPen : posPen - tipToPen;
}

bool SanPainter_008::takeTexturePoint(const engine::Vec2& textureCoord) {
    if (!baseTexture_Tex_Used) return false;
    pixelUV_Tex = {textureCoord.x * static_cast<float>(baseTexture_Tex_Used->width()),
                   textureCoord.y * static_cast<float>(baseTexture_Tex_Used->height())};
    return true;
}

bool SanPainter_008::DetectGuideStartTex() {
    const engine::Object* pen = GuidePen.get();
    if (!pen) return false;
    const engine::Vec3 screen =
        GuidedPainter::PenScreenPoint(object(), SetBrushPoint(false, pen->transform().position()));
    engine::RaycastHit hit;
    if (!GuidedPainter::CastFromCamera(object(), {screen.x, screen.y, 0}, hit)) return false;
    return takeTexturePoint(hit.textureCoord);
}

bool SanPainter_008::DetectPaintableTex() {
    if (!TouchControl::IsTouchDrag()) return false;
    const engine::Vec3 finger = TouchControl::GetScreenPoint();
    engine::RaycastHit hit;
    if (!GuidedPainter::CastFromCamera(object(), {finger.x + Offset.x, finger.y + Offset.y, finger.z}, hit))
        return false;
    if (!hit.object || hit.object.get() != objectToBePainted.get()) return false;
    if (engine::Object* pen = GuidePen.get()) pen->transform().setPosition(SetBrushPoint(true, hit.point));
    isMove = true;
    return takeTexturePoint(hit.textureCoord);
}

void SanPainter_008::stamp() {
    PaintBrushCol(GuidedPainter::ToPixel(pixelUV_Tex.x), GuidedPainter::ToPixel(pixelUV_Tex.y), brushTexture);
}

void SanPainter_008::PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush) {
    const bool hasColour = colorIndex >= 0 && static_cast<std::size_t>(colorIndex) < colour.size();
    const engine::Color* paint = hasColour ? &colour[static_cast<std::size_t>(colorIndex)] : nullptr;
    BrushStamp::Paint(baseTexture_Tex_Used.get(), brush.get(), paint, brushOpacity, x, y, StampEdge::PerPixelClip,
                      brushUV_Col, areaCheck);
    areaCheck = false;
    i = 0;
    j = 0;
}

void SanPainter_008::PaintBaseTextureAll() {
    if (!baseTexture_Tex_Used || colorIndex < 0 || static_cast<std::size_t>(colorIndex) >= colour.size())
        return;
    baseTexture_Tex_Used->fill(colour[static_cast<std::size_t>(colorIndex)]);
    baseTexture_Tex_Used->apply();
}

HANGUL_REGISTER(SanPainter_008) {
    using T = SanPainter_008;
    type.field("objectToBePainted", &T::objectToBePainted)
        .field("baseTexture_Tex", &T::baseTexture_Tex)
        .field("baseTexture_Tex_Used", &T::baseTexture_Tex_Used)
        .field("brushUV_Col", &T::brushUV_Col)
        .field("brushTexture", &T::brushTexture)
        .field("GuidePen", &T::GuidePen)
        .field("brushOpacity", &T::brushOpacity)
        .field("pixelUV_Tex", &T::pixelUV_Tex)
        .field("colour", &T::colour)
        .field("colorIndex", &T::colorIndex)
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
        .op("SetPainterStart", &T::SetPainterStart)
        .op("SetPainterEnd", &T::SetPainterEnd)
        .op("SetGuideStart", &T::SetGuideStart)
        .op("SetGuideEnd", &T::SetGuideEnd)
        .op("SetHintStart", &T::SetHintStart)
        .op("SetHintEnd", &T::SetHintEnd)
        .op("ChangeColor", &T::ChangeColor)
        .op("BrushInit", &T::BrushInit)
        .op("SetBrushPoint", &T::SetBrushPoint)
        .op("DetectGuideStartTex", &T::DetectGuideStartTex)
        .op("DetectPaintableTex", &T::DetectPaintableTex)
        .op("PaintBrushCol", &T::PaintBrushCol)
        .op("PaintBaseTextureAll", &T::PaintBaseTextureAll);
}
