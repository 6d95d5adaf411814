#pragma once
// The painter of letter scene 9, which only ever demonstrates: the pen draws the letter on its own
// and the child watches. The scene writes `GuideStart` and `GuideEnd` itself and must call
// `CreatePaintPanel` before the first run; until then the pen paints nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Texture.hpp"

class SanPainter_009 : public engine::Component {
  public:
    engine::Ref<engine::Object> objectToBePainted;
    std::shared_ptr<engine::Texture> baseTexture_Tex;
    std::shared_ptr<engine::Texture> baseTexture_Tex_Used;
    std::vector<engine::Color> brushUV_Col;
    std::shared_ptr<engine::Texture> brushTexture;
    engine::Ref<engine::Object> GuidePen;
    float brushOpacity = 1;
    engine::Vec2 pixelUV_Tex{0, 0};
    engine::Color colour{0, 0, 0, 1};
    bool GuideStart = false;
    bool GuideEnd = false;
    bool proceed = false;
    bool areaCheck = false;
    std::int32_t i = 0;
    std::int32_t j = 0;

    void onFirstFrame() override;
    void onFrame() override;

    void CreatePaintPanel();
    void BrushInit();
    bool DetectGuideStartTex();
    void PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush);
    void PaintBaseTextureAll();
};
