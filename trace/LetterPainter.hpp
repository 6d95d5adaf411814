#pragma once
// What every letter painter shares. A letter scene first lets a pen draw the letter on its own (the
// guide run), may let it draw again (the hint run) and then hands the pen to the child's finger (free
// painting); the painter inks a working copy of the surface's texture under the pen's tip or under
// the finger. The scene drives everything: it calls the operations by name and writes the public
// flags at keyed times of the letter's animation, and only the scene ends painting.
//
// The frame loop, the run flags, the finger's strokes, the paint points and the stamp live here. A
// painter says where its surface, pen, brush and colour are, where its pen's tip is, which objects its
// rays may paint on, its edge policy and what a stroke's start and end do (a sound, the next colour).
// GuidedPainter adds panels, a palette of pens and the start and end operations; the single-surface
// painters of scenes 5, 8 and 9 build on this class directly.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/render/Texture.hpp"
#include "trace/BrushLine.hpp"
#include "trace/BrushStamp.hpp"

class LetterPainter : public engine::Component {
  public:
    std::shared_ptr<engine::Texture> baseTexture_Tex_Used;
    std::vector<engine::Color> brushUV_Col;
    float brushOpacity = 1;
    engine::Vec2 pixelUV_Tex{0, 0};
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

    // Clears the runs, free painting and the stroke.
    void onFirstFrame() override;
    // A hint run, else a guide run, else free painting; a run paints under the pen's tip every frame
    // up to and including the one in which its end is honoured.
    void onFrame() override;

    // Sizes the stamp's scratch buffer for the current brush.
    virtual void BrushInit();
    // The paint point under the pen's tip.
    bool DetectGuideStartTex();
    // The paint point under a dragging finger; also moves the pen.
    virtual bool DetectPaintableTex();
    void PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush);
    // Fills the working texture with the current colour (for the scene; the painter never calls it).
    void PaintBaseTextureAll();

    // Shared with the other painters. A paint point's pixel, truncated toward zero; a point far off
    // the texture (or not a number) lands outside it instead of overflowing.
    static int ToPixel(float v);
    // The ray from the camera on `cameraHolder` through a screen point, of unlimited length unless
    // `maxDistance` cuts it.
    static bool CastFromCamera(const engine::Object& cameraHolder, const engine::Vec3& screen,
                               engine::RaycastHit& hit, float maxDistance = engine::Physics::kInfinity);
    // A world point in screen pixels, z its depth in front of that camera.
    static engine::Vec3 PenScreenPoint(const engine::Object& cameraHolder, const engine::Vec3& world);
    // The pen shows the colour it paints: its picture (the first sprite under it) takes that colour.
    static void ShowPaintColour(engine::Object* pen, const engine::Color* colour);

    // The fields and operation of free painting and hint runs, for the painters that have them (the
    // demonstration-only painter of scene 9 has neither).
    template <typename Builder>
    static void RegisterFinger(Builder& type) {
        type.field("paintable", &LetterPainter::paintable)
            .field("HintStart", &LetterPainter::HintStart)
            .field("HintEnd", &LetterPainter::HintEnd)
            .field("isMove", &LetterPainter::isMove)
            .field("Offset", &LetterPainter::Offset)
            .op("DetectPaintableTex", &LetterPainter::DetectPaintableTex);
    }

  protected:
    // Null when the scene gave none.
    virtual engine::Object* currentPanel() const = 0;
    virtual engine::Object* currentPen() const = 0;
    virtual std::shared_ptr<engine::Texture> currentBrush() const = 0;
    virtual const engine::Color* currentColour() const = 0;
    // Where the pen stands for a paint point, and where a pen's tip is: both the point itself unless
    // the pen is drawn away from its tip.
    virtual engine::Vec3 penForPoint(const engine::Vec3& point) const { return point; }
    virtual engine::Vec3 tipOfPen(const engine::Vec3& pen) const { return pen; }
    // Whether the pen-following ray may paint on whatever it hits, not only on the current panel.
    virtual bool penRayAcceptsAnyObject() const { return false; }
    // Whether a finger going down may start a stroke on whatever its ray hits.
    virtual bool fingerDownAcceptsAnyObject() const { return false; }
    // Whether a finger going down is logged with where the pen now stands.
    virtual bool logsFingerDown() const { return true; }
    virtual StampEdge stampEdge() const { return StampEdge::PerPixelClip; }
    // A finger going down: its ray (plus `Offset`), if it hits the current panel (or anything, see
    // above), places the pen and starts the stroke.
    virtual void startStroke(const engine::Vec3& finger);
    // What else a stroke's start, a drag over the panel and the finger's lift do.
    virtual void strokeStarted() {}
    virtual void dragHit() {}
    virtual void strokeEnded() {}

    // A fresh working texture copied from `authored`, shown on the current panel; logged without one.
    void makeWorkingTexture(const std::shared_ptr<engine::Texture>& authored);
    // What BrushInit logs in the painters that log it.
    void logBrushInit() const;
    bool takeTexturePoint(const engine::RaycastHit& hit);

  private:
    void freePainting();
    void stamp();
    // A finger's paint: the line from the stroke's last paint point to this one.
    void stampLine();
    BrushLine line_;
};
