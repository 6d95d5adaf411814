#pragma once
// The guided painter of letter scene 5: one surface, one pen, one colour, and no start or end
// operations (the scene writes the run flags and `paintable` itself). While the child paints, the
// pen trails the finger by one frame, moved by how far the finger went rather than jumping to it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Texture.hpp"

class SanPainter_005 : public engine::Component {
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
    // Finger positions on the screen, this frame's and the one before.
    engine::Vec3 currentMousePosition{0, 0, 0};
    engine::Vec3 lastMousePosition{0, 0, 0};

    void onFirstFrame() override;
    void onFrame() override;

    void CreatePaintPanel();
    void BrushInit();
    bool DetectGuideStartTex();
    bool DetectPaintableTex();
    void PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush);
    void PaintBaseTextureAll();

  private:
    void stamp();
    bool takeTexturePoint(const engine::Vec2& textureCoord);
};
