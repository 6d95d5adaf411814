#pragma once
// Finger painting on a 3D surface that shows a letter. While the pointer is held, each frame casts a
// ray from the camera on this painter's own object through the pointer and stamps the brush at the
// texture coordinate it hits, into a private copy of the surface's texture (the working texture).
// Each release of the pointer recounts the painted pixels (alpha above 0.5) into `_count`.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Texture.hpp"

class SanPainter : public engine::Component {
public:
    engine::Ref<engine::Object> objectToBePainted;
    // The authored texture until the first frame, the working copy from then on.
    std::shared_ptr<engine::Texture> baseTexture_Tex;
    std::vector<engine::Color> brushUV_Col;
    std::shared_ptr<engine::Texture> brushTexture;
    float brushOpacity = 1;
    engine::Vec2 pixelUV_Tex{0, 0};
    engine::Color colour{0, 0, 0, 1};
    bool paintable = false;
    bool proceed = false;
    // One-shot: the next stamp is skipped. Only the scene sets it.
    bool areaCheck = false;
    std::int32_t i = 0;
    std::int32_t j = 0;
    std::int32_t _count = 0;
    engine::Vec2 Offset{0, 0};

    void onFirstFrame() override;
    void onFrame() override;

    void BrushInit();
    bool DetectPaintableTex();
    void PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush);
    void PaintBaseTextureAll();
};
