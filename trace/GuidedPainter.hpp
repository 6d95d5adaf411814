#pragma once
// What the guided letter painters have in common. A letter scene first lets a pen draw the letter on
// its own (the guide run), may let it draw again (the hint run) and then hands the pen to the child's
// finger (free painting); the painter inks a working copy of the current panel's texture under the
// pen's tip or under the finger. The scene drives everything: it calls the operations by name and
// writes the public flags at keyed times of the letter's animation, and only the scene ends painting.
//
// Each letter scene has its own painter type deriving from this one; they differ in how the pen is
// shown, where its tip is, how runs end and what the pen-following ray accepts.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/render/Texture.hpp"

class GuidedPainter : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Object>> objectToBePainted;
    std::vector<std::shared_ptr<engine::Texture>> baseTexture_Tex;
    std::shared_ptr<engine::Texture> baseTexture_Tex_Used;
    std::vector<engine::Color> brushUV_Col;
    std::vector<std::shared_ptr<engine::Texture>> brushTexture;
    std::vector<engine::Ref<engine::Object>> GuidePen;
    engine::Ref<engine::Object> paintingSound;
    float brushOpacity = 1;
    engine::Vec2 pixelUV_Tex{0, 0};
    std::vector<engine::Color> colour;
    std::int32_t colorIndex = 0;
    std::int32_t panelIndex = 0;
    bool paintable = false;
    bool GuideStart = false;
    bool GuideEnd = false;
    bool HintStart = false;
    bool HintEnd = false;
    bool proceed = false;
    // One-shot: the next stamp is skipped. Only the scene sets it.
    bool areaCheck = false;
    bool isMove = false;
    std::int32_t i = 0;
    std::int32_t j = 0;
    engine::Vec2 Offset{0, 0};

    void onFirstFrame() override;
    void onFrame() override;

    void CreatePaintPanel(int panel);
    virtual void AcitveGuidePen(bool isDrawing, bool isActive) = 0;
    void SetPainterStart(int color);
    void SetPainterEnd();
    void SetGuideStart();
    void SetHintStart();
    void ActivePaintingSound(bool isActive);
    void ChangeColor(int color);
    void BrushInit();
    engine::Vec3 SetBrushPoint(bool isHitToBrush, engine::Vec3 posPen);
    bool DetectGuideStartTex();
    bool DetectPaintableTex();
    void PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush);
    void PaintBaseTextureAll();

    // Shared with the single-surface painters. A paint point's pixel, truncated toward zero; a point
    // far off the texture (or not a number) lands outside it instead of overflowing.
    static int ToPixel(float v);
    // The ray from the camera on `cameraHolder` through a screen point, of unlimited length unless
    // `maxDistance` cuts it.
    static bool CastFromCamera(const engine::Object& cameraHolder, const engine::Vec3& screen,
                               engine::RaycastHit& hit, float maxDistance = engine::Physics::kInfinity);
    // A world point in screen pixels, z its depth in front of that camera.
    static engine::Vec3 PenScreenPoint(const engine::Object& cameraHolder, const engine::Vec3& world);

  protected:
    // The world offset from the pen's position to its tip (and from a hit point to the pen).
    virtual engine::Vec3 penGap() const = 0;
    // Whether a pen-following ray may paint on whatever it hits, not only on the current panel.
    virtual bool penRayAcceptsAnyObject() const { return false; }
    // Whether a drag over the panel (and not only the finger going down) starts the painting sound.
    virtual bool dragHitStartsSound() const { return true; }
    virtual bool startSwitchesPanel() const { return true; }

    void endGuide(bool isActivePen, bool isActivePanel);
    void endHint(bool isActivePen);
    // Turns the current pen to `angles` (Euler degrees) and shows or hides it.
    void poseCurrentPen(const engine::Vec3& angles, bool isActive);
    // Null when the scene gave no pen for the current colour.
    engine::Object* currentPen() const;
    engine::Object* currentPanel() const;

  private:
    void stamp();
    bool takeTexturePoint(const engine::RaycastHit& hit);
};
