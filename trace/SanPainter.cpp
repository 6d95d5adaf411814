/*
 * Converts a held pointer into a pixel of the working texture and stamps the brush there. The
 * first frame has to come before painting: it prepares the brush buffer and sets proceed, without
 * which onFrame stamps nothing. DetectPaintableTex hands its result to the stamp through
 * pixelUV_Tex, and _count stands still during a drag because only a release refreshes it.
 */
#include "trace/SanPainter.hpp"

#include "trace/WorkingTexture.hpp"
#include <limits>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "trace/BrushStamp.hpp"

namespace {

// Toward zero, as a cast would, but a value beyond the int range (or not a number) cannot become
// undefined behaviour: it lands far outside any texture, where the edge test drops it.
int truncateToInt(float v) {
    // Not-a-number is the one value unequal to itself. It is caught first because both range tests
    // below are false for it, and it would reach the cast.
    if (!(v == v)) return std::numeric_limits<int>::min();
    // Floats just below 2^31 are 128 apart, so 2147483520 is the largest one that fits an int.
    // From there up the result is clamped: 3e9 gives 2147483647, while 12.9 gives 12 and -0.5
    // gives 0.
    if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

void SanPainter::onFirstFrame() {
    baseTexture_Tex = WorkingTexture::CopyOf(baseTexture_Tex);
    BrushInit();
    // Without a working copy, proceed stays false and nothing is stamped. A surface that cannot
    // show the copy is only logged: stamping and counting still go on.
    proceed = baseTexture_Tex != nullptr;
    if (!proceed) return WorkingTexture::LogMissing();
    if (!WorkingTexture::ShowOn(objectToBePainted.get(), baseTexture_Tex))
        engine::log("SanPainter :: " + object().name() + " has no surface renderer to show the painting on");
}

void SanPainter::onFrame() {
    const engine::Input& input = runtime().input();
    if (input.pointerReleasedThisFrame()) {
        // Zeroed first, so a release without a texture reports 0 instead of the previous total.
        _count = 0;
        engine::log("count = > " + std::to_string(_count));
        if (baseTexture_Tex) _count = baseTexture_Tex->countAlphaAbove(0.5f);
        engine::log("Cal count = > " + std::to_string(_count));
    }
    // The tests run left to right, so the ray is cast only while painting is allowed, and
    // pixelUV_Tex is read only after a hit has just written it.
    if (paintable && proceed && brushTexture && DetectPaintableTex())
        PaintBrushCol(truncateToInt(pixelUV_Tex.x), truncateToInt(pixelUV_Tex.y), brushTexture);
}

void SanPainter::BrushInit() {
    BrushStamp::Allocate(brushUV_Col, brushTexture.get());
}

bool SanPainter::DetectPaintableTex() {
    const engine::Input& input = runtime().input();
    if (!input.pointerHeld()) return false;
    const engine::Camera* camera = object().get<engine::Camera>();
    if (!camera) return false;
    const engine::Vec2 p = input.pointerPosition();
    // Offset is added in screen units before the ray is built, so it shifts where the paint lands
    // relative to the finger.
    const engine::Ray ray = camera->screenPointToRay({p.x + Offset.x, p.y + Offset.y, 0});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, engine::Physics::kInfinity, hit)) return false;
    if (!baseTexture_Tex) return false;
    // Texture coordinates are fractions of the texture's size: on a 512 by 256 texture, a hit at
    // (0.5, 0.25) becomes pixel (256, 64).
    pixelUV_Tex = {hit.textureCoord.x * static_cast<float>(baseTexture_Tex->width()),
                   hit.textureCoord.y * static_cast<float>(baseTexture_Tex->height())};
    return true;
}

void SanPainter::PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush) {
    BrushStamp::Paint(baseTexture_Tex.get(), brush.get(), &colour, brushOpacity, x, y, StampEdge::WholeStamp,
                      brushUV_Col, areaCheck);
    // Cleared only after Paint has received it; clearing it earlier would lose the requested skip.
    areaCheck = false;
    i = 0;
    j = 0;
}

void SanPainter::PaintBaseTextureAll() {
    if (!baseTexture_Tex) return;
    // If the colour's alpha is above 0.5, as the default's is, the next release counts every pixel
    // as painted.
    baseTexture_Tex->fill(colour);
    baseTexture_Tex->apply();
}

HANGUL_REGISTER(SanPainter) {
    type.field("objectToBePainted", &SanPainter::objectToBePainted)
        .field("baseTexture_Tex", &SanPainter::baseTexture_Tex)
        .field("brushUV_Col", &SanPainter::brushUV_Col)
        .field("brushTexture", &SanPainter::brushTexture)
        .field("brushOpacity", &SanPainter::brushOpacity)
        .field("pixelUV_Tex", &SanPainter::pixelUV_Tex)
        .field("colour", &SanPainter::colour)
        .field("paintable", &SanPainter::paintable)
        .field("proceed", &SanPainter::proceed)
        .field("areaCheck", &SanPainter::areaCheck)
        .field("i", &SanPainter::i)
        .field("j", &SanPainter::j)
        .field("_count", &SanPainter::_count)
        .field("Offset", &SanPainter::Offset)
        .op("BrushInit", &SanPainter::BrushInit)
        .op("DetectPaintableTex", &SanPainter::DetectPaintableTex)
        .op("PaintBrushCol", &SanPainter::PaintBrushCol)
        .op("PaintBaseTextureAll", &SanPainter::PaintBaseTextureAll);
}
