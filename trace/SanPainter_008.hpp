#pragma once
// The guided painter of letter scene 8: one surface and one pen, but every stroke in a new colour.
// Each run's end, each lift of the finger after a stroke and each `ChangeColor` moves on to the next
// palette entry, wrapping round. The pen is a model whose tip is the bottom front corner of its
// drawn part, so it stands on the paint point rather than at a fixed offset.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Texture.hpp"

class SanPainter_008 : public engine::Component {
  public:
    engine::Ref<engine::Object> objectToBePainted;
    std::shared_ptr<engine::Texture> baseTexture_Tex;
    std::shared_ptr<engine::Texture> baseTexture_Tex_Used;
    std::vector<engine::Color> brushUV_Col;
    std::shared_ptr<engine::Texture> brushTexture;
    engine::Ref<engine::Object> GuidePen;
    float brushOpacity = 1;
    engine::Vec2 pixelUV_Tex{0, 0};
    std::vector<engine::Color> colour;
    std::int32_t colorIndex = 0;
    bool paintable = false;
    bool GuideStart = false;
    bool GuideEnd = false;
    bool HintStart = false;
    bool HintEnd = false;
    bool proceed = false;
    bool areaCheck = false;
    bool isMove = false;
    std::int32_t i = 0;
    std::int32_t j = 0;
    engine::Vec2 Offset{0, 0};

    void onFirstFrame() override;
    void onFrame() override;

    void CreatePaintPanel();
    void SetPainterStart();
    void SetPainterEnd();
    void SetGuideStart(bool isChangeColor);
    void SetGuideEnd();
    void SetHintStart();
    void SetHintEnd();
    void ChangeColor();
    void BrushInit();
    engine::Vec3 SetBrushPoint(bool isHitToBrush, engine::Vec3 posPen);
    bool DetectGuideStartTex();
    bool DetectPaintableTex();
    void PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush);
    void PaintBaseTextureAll();

  private:
    void stamp();
    bool takeTexturePoint(const engine::Vec2& textureCoord);
    // The world size of the pen's drawn part (zero when the pen has none).
    engine::Vec3 penModelSize() const;
};
