#pragma once
// Lets a scene draw letters by itself: the scene moves a pen along a stroke and this painter inks the
// surface under the pen's tip, in the colour and on the panel each run names. It never follows a
// finger. It can also show a finished picture per pen and slide it aside when the pen's run ends.
// The scene shows, hides and turns the pens itself (`AcitveGuidePen`).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Texture.hpp"

class AutoPainter : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Object>> objectToBePainted;
    std::vector<std::shared_ptr<engine::Texture>> baseTexture_Tex;
    std::shared_ptr<engine::Texture> baseTexture_Tex_Used;
    std::vector<engine::Color> brushUV_Col;
    std::vector<std::shared_ptr<engine::Texture>> brushTexture;
    std::vector<engine::Ref<engine::Object>> GuidePen;
    engine::Vec3 GuidePen_GapPosition{0, 0, 0};
    engine::Vec3 GuidePen_BasicAngle{0, 0, 0};
    engine::Vec3 GuidePen_DrawAngle{0, 0, 0};
    engine::Ref<engine::Object> paintingSound;
    bool isShowCompleteImage = false;
    std::vector<engine::Ref<engine::Object>> CompleteImages;
    engine::Vec3 CompleteImages_GapPosition{0, 0, -0.4f};
    float brushOpacity = 1;
    engine::Vec2 pixelUV_Tex{0, 0};
    std::vector<engine::Color> colour;
    std::int32_t colorIndex = 0;
    // No panel until the first run names one.
    std::int32_t panelIndex = -1;
    std::int32_t penIndex = 0;
    bool GuideStart = false;
    bool GuideEnd = false;
    bool HintStart = false;
    bool HintEnd = false;
    bool areaCheck = false;
    std::int32_t i = 0;
    std::int32_t j = 0;

    void onFirstFrame() override;
    void onFrame() override;

    void SetGuideStart(int pen, int panel, int color);
    void SetGuideEnd(bool isActviePanel);
    void SetHintStart(int pen, int panel, int color);
    void SetHintEnd(bool isActviePanel);
    void CreatePaintPanel(int panel);
    void BrushInit();
    void ChangeColor(int color);
    void ActivePaintingSound(bool isActive);
    void AcitveGuidePen(bool isDrawing, bool isActive);
    engine::Vec3 SetBrushPoint(bool isHitToBrush, engine::Vec3 posPen);
    bool DetectGuideStartTex();
    void PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush);

  private:
    // Colour, pen and panel of a run, and the panel's fresh copy when the run moves to another panel.
    void beginRun(int pen, int panel, int color);
    engine::Object* currentPen() const;
    engine::Object* currentPanel() const;
    std::shared_ptr<engine::Texture> currentBrush() const;
};
