#include "trace/SanPainter_009.hpp"

#include "trace/WorkingTexture.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "trace/BrushStamp.hpp"
#include "trace/GuidedPainter.hpp"

void SanPainter_009::onFirstFrame() {
    GuideStart = false;
    GuideEnd = false;
}

void SanPainter_009::onFrame() {
    if (!GuideStart) return;
    if (GuideEnd) GuideStart = GuideEnd = false;
    if (DetectGuideStartTex())
        PaintBrushCol(GuidedPainter::ToPixel(pixelUV_Tex.x), GuidedPainter::ToPixel(pixelUV_Tex.y),
                      brushTexture);
}

void SanPainter_009::CreatePaintPanel() {
    baseTexture_Tex_Used = WorkingTexture::CopyOf(baseTexture_Tex);
    BrushInit();
    proceed = baseTexture_Tex_Used != nullptr;
    if (!proceed) return WorkingTexture::LogMissing();
    WorkingTexture::ShowOn(objectToBePainted.get(), baseTexture_Tex_Used);
}

void SanPainter_009::BrushInit() {
    BrushStamp::Allocate(brushUV_Col, brushTexture.get());
}

bool SanPainter_009::DetectGuideStartTex() {
    const engine::Object* pen = GuidePen.get();
    if (!pen) return false;
    const engine::Vec3 screen = GuidedPainter::PenScreenPoint(object(), pen->transform().position());
    engine::RaycastHit hit;
    if (!GuidedPainter::CastFromCamera(object(), {screen.x, screen.y, 0}, hit) || !baseTexture_Tex_Used)
        return false;
    pixelUV_Tex = {hit.textureCoord.x * static_cast<float>(baseTexture_Tex_Used->width()),
                   hit.textureCoord.y * static_cast<float>(baseTexture_Tex_Used->height())};
    return true;
}

void SanPainter_009::PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush) {
    BrushStamp::Paint(baseTexture_Tex_Used.get(), brush.get(), &colour, brushOpacity, x, y, StampEdge::NoEdgeTest,
                      brushUV_Col, areaCheck);
    areaCheck = false;
    i = 0;
    j = 0;
}

void SanPainter_009::PaintBaseTextureAll() {
    if (!baseTexture_Tex_Used) return;
    baseTexture_Tex_Used->fill(colour);
    baseTexture_Tex_Used->apply();
}

HANGUL_REGISTER(SanPainter_009) {
    using T = SanPainter_009;
    type.field("objectToBePainted", &T::objectToBePainted)
        .field("baseTexture_Tex", &T::baseTexture_Tex)
        .field("baseTexture_Tex_Used", &T::baseTexture_Tex_Used)
        .field("brushUV_Col", &T::brushUV_Col)
        .field("brushTexture", &T::brushTexture)
        .field("GuidePen", &T::GuidePen)
        .field("brushOpacity", &T::brushOpacity)
        .field("pixelUV_Tex", &T::pixelUV_Tex)
        .field("colour", &T::colour)
        .field("GuideStart", &T::GuideStart)
        .field("GuideEnd", &T::GuideEnd)
        .field("proceed", &T::proceed)
        .field("areaCheck", &T::areaCheck)
        .field("i", &T::i)
        .field("j", &T::j)
        .op("CreatePaintPanel", &T::CreatePaintPanel)
        .op("BrushInit", &T::BrushInit)
        .op("DetectGuideStartTex", &T::DetectGuideStartTex)
        .op("PaintBrushCol", &T::PaintBrushCol)
        .op("PaintBaseTextureAll", &T::PaintBaseTextureAll);
}
