#pragma once
// The guided painters of letter scenes 21, 23, 31 and 35: the letter painter of LetterPainter with
// panels (one surface per stage of the letter), a palette with one pen per colour, a painting sound,
// and the start and end operations the scene calls at keyed times of the letter's animation.
//
// Each of those scenes has its own painter type deriving from this one; they differ in how the pen is
// shown, where its tip is, how runs end and what the pen-following ray accepts.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Texture.hpp"
#include "trace/LetterPainter.hpp"

class GuidedPainter : public LetterPainter {
  public:
    std::vector<engine::Ref<engine::Object>> objectToBePainted;
    std::vector<std::shared_ptr<engine::Texture>> baseTexture_Tex;
    std::vector<std::shared_ptr<engine::Texture>> brushTexture;
    std::vector<engine::Ref<engine::Object>> GuidePen;
    engine::Ref<engine::Object> paintingSound;
    std::vector<engine::Color> colour;
    std::int32_t colorIndex = 0;
    std::int32_t panelIndex = 0;

    // Pen at rest and hidden, panel 0 current.
    void onFirstFrame() override;

    void CreatePaintPanel(int panel);
    virtual void AcitveGuidePen(bool isDrawing, bool isActive) = 0;
    void SetPainterStart(int color);
    void SetPainterEnd();
    void SetGuideStart();
    void SetHintStart();
    void ActivePaintingSound(bool isActive);
    void ChangeColor(int color);
    void BrushInit() override;
    engine::Vec3 SetBrushPoint(bool isHitToBrush, engine::Vec3 posPen);

  protected:
    // The world offset from the pen's position to its tip (and from a hit point to the pen).
    virtual engine::Vec3 penGap() const = 0;
    // Whether a drag over the panel (and not only the finger going down) starts the painting sound.
    virtual bool dragHitStartsSound() const { return true; }
    virtual bool startSwitchesPanel() const { return true; }

    void endGuide(bool isActivePen, bool isActivePanel);
    void endHint(bool isActivePen);
    // Turns the current pen to `angles` (Euler degrees) and shows or hides it.
    void poseCurrentPen(const engine::Vec3& angles, bool isActive);

    engine::Object* currentPanel() const override;
    engine::Object* currentPen() const override;
    std::shared_ptr<engine::Texture> currentBrush() const override;
    const engine::Color* currentColour() const override;
    engine::Vec3 penForPoint(const engine::Vec3& point) const override { return point + penGap(); }
    engine::Vec3 tipOfPen(const engine::Vec3& pen) const override { return pen + penGap(); }
    void strokeStarted() override { ActivePaintingSound(true); }
    void dragHit() override;
    void strokeEnded() override { ActivePaintingSound(false); }
};
