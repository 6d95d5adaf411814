#pragma once
// The guided painter of letter scene 5: one surface, one pen whose position is its tip, one colour,
// and no start or end operations (the scene writes the run flags and `paintable` itself). While the
// child paints, the pen trails the finger by one frame, moved by how far the finger went rather than
// jumping to it, and the finger paints on whatever its ray hits. A stamp past the texture's edge
// folds back by the wrap mode.

#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Texture.hpp"
#include "trace/LetterPainter.hpp"

class SanPainter_005 : public LetterPainter {
  public:
    engine::Ref<engine::Object> objectToBePainted;
    std::shared_ptr<engine::Texture> baseTexture_Tex;
    std::shared_ptr<engine::Texture> brushTexture;
    engine::Ref<engine::Object> GuidePen;
    engine::Color colour{0, 0, 0, 1};
    // Finger positions on the screen, this frame's and the one before.
    engine::Vec3 currentMousePosition{0, 0, 0};
    engine::Vec3 lastMousePosition{0, 0, 0};

    void onFirstFrame() override;
    void CreatePaintPanel();
    bool DetectPaintableTex() override;

  protected:
    engine::Object* currentPanel() const override { return objectToBePainted.get(); }
    engine::Object* currentPen() const override { return GuidePen.get(); }
    std::shared_ptr<engine::Texture> currentBrush() const override { return brushTexture; }
    const engine::Color* currentColour() const override { return &colour; }
    bool penRayAcceptsAnyObject() const override { return true; }
    bool fingerDownAcceptsAnyObject() const override { return true; }
    StampEdge stampEdge() const override { return StampEdge::NoEdgeTest; }
    void startStroke(const engine::Vec3& finger) override;
};
