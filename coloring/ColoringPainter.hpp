#pragma once
// The colouring picture's painter, on the scene's main camera. The child's finger draws crayon strokes
// into a working copy of the blank surface texture, under the picture's outline, in the colour and
// brush the scene's controls select, while a pen picture (crayon or eraser) follows the finger.
//
// A stroke starts with a finger going down on the current surface (the pen appears there and the
// painting sound starts) and paints in every frame in which the finger has moved since the last stamp
// and its ray, no longer than `distanceRaycast`, hits the surface; it ends when the finger lifts or
// painting is switched off. A frame's paint is a line, not a dot: stamps follow the finger's path from
// the last paint point (the stroke's start, at first) at a quarter of the brush apart, so a fast finger
// draws a continuous crayon line rather than a chain of beads. A frame whose ray misses the surface
// breaks the line, so nothing is drawn where the finger was not. A stamp that would reach past the
// texture's edge is skipped whole and logged. The eraser (palette entry 0) puts the blank picture back
// under every pixel its brush touches, whatever the opacity, so no halo of the old colour is left.
// Redo gives the surface a fresh copy of the blank texture.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/render/Texture.hpp"
#include "trace/BrushLine.hpp"

class ColoringPainter : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objectToBePainted;
    std::shared_ptr<engine::Texture> baseTexture_Tex;
    std::shared_ptr<engine::Texture> baseTexture_Tex_Used;
    float distanceRaycast = 111;
    std::vector<engine::Color> brushUV_Col;
    std::vector<std::shared_ptr<engine::Texture>> brushTexture;
    // [0] crayon, [1] eraser.
    std::vector<engine::Ref<engine::Object>> DrawPen;
    // Added to the hit's texture coordinate to find the paint point.
    engine::Vec2 posDrawPen_RealXYGap{0, 0};
    std::int32_t penType = 0;
    engine::Ref<engine::Object> effectDrawPen;
    // From the touched surface point to the pen's position, in world units.
    engine::Vec3 posGuidePen_Gap{0.53f, 0.366f, 0};
    engine::Ref<engine::Object> paintingSound;
    float brushOpacity = 1;
    engine::Vec2 pixelUV_Tex{0, 0};
    // Entry 0 is the eraser; entries 1 and up are the crayons.
    std::vector<engine::Color> paintColor;
    std::int32_t colorIndex = 0;
    std::int32_t panelIndex = 0;
    std::int32_t brushIndex = 0;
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
    // Added to the touch point for the ray that starts a stroke (only that one).
    engine::Vec2 Offset{0, 0};
    // The target pixel last tested by a stamp.
    std::int32_t posX = 0;
    std::int32_t posY = 0;
    // Screen positions of the last stamp and of the finger now.
    engine::Vec3 lastMousePosition{0, 0, 0};
    engine::Vec3 currentMousePosition{0, 0, 0};

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void CreatePaintPanel(int panel);
    void BrushInit();
    void ChangeBrush(int index);
    void ChangeColor(int color);
    void SetPenType(int penIndex);
    void IsActivePen(bool isActive);
    void SetDirectionPen(bool isRight);
    void SetDrawPen(int drawType, engine::Vec3 drawPos);
    void SetPainterState(int paintState);
    void SetPainterEnd();
    void SetGuideStart();
    void SetGuideEnd();
    void SetHintStart();
    void SetHintEnd();
    void ActivePaintingSound(bool isActive);
    engine::Vec3 SetBrushPoint(bool isHitToBrush, engine::Vec3 posPen);
    bool DetectPaintableTex();
    bool DetectGuideStartTex();
    void PaintBrushCol(int x, int y, std::shared_ptr<engine::Texture> brush);
    void PaintBaseTextureAll();
    // How many pixels of the working texture differ from the blank texture: 0 for an untouched
    // picture. For scripts and checks; nothing in the game reads it.
    int PaintedPixels() const;

private:
    engine::Object* currentPen() const;
    engine::Object* currentPanel() const;
    std::shared_ptr<engine::Texture> currentBrush() const;
    // The camera's ray through a screen point, cut at `distanceRaycast`.
    bool cast(const engine::Vec3& screen, engine::RaycastHit& hit) const;
    // The paint point in working-texture pixels; false (logged, naming the caller) without a working
    // texture.
    bool takeTexturePoint(const engine::Vec2& textureCoord, const char* caller);
    void freePainting();
    void endStroke();
    // One frame's paint: the line from the last paint point to `pixelUV_Tex`, uploaded once if any of
    // it was written.
    void stamp();
    enum class Stamped { Written, Refused, Nothing };
    // One stamp at (x, y), crayon or eraser, without the area check or the upload. Refused at the edge
    // (posX, posY name the first target outside, logged when `report`); Nothing without a texture, a
    // brush or a colour.
    Stamped stampAt(int x, int y, const engine::Texture& brush, bool report);
    bool erasing() const { return colorIndex == 0; }

    // The line in working-texture pixels. It is broken before a stroke's start hit, after a frame whose
    // ray lost the surface, and after a run or a redo; the stroke's start point itself is painted by
    // the first frame that moves.
    BrushLine line_;
};
