#pragma once
// The painter of letter scene 9, which only ever demonstrates: the pen draws the letter on its own
// and the child watches. The scene writes `GuideStart` and `GuideEnd` itself and must call
// `CreatePaintPanel` before the first run; until then the pen paints nothing. One surface, one pen
// whose position is its tip, one colour; the pen's ray paints on whatever it hits, and a stamp past
// the texture's edge folds back by the wrap mode.

#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Texture.hpp"
#include "trace/LetterPainter.hpp"

class SanPainter_009 : public LetterPainter {
  public:
    engine::Ref<engine::Object> objectToBePainted;
    std::shared_ptr<engine::Texture> baseTexture_Tex;
    std::shared_ptr<engine::Texture> brushTexture;
    engine::Ref<engine::Object> GuidePen;
    engine::Color colour{0, 0, 0, 1};

    void CreatePaintPanel();

  protected:
    engine::Object* currentPanel() const override { return objectToBePainted.get(); }
    engine::Object* currentPen() const override { return GuidePen.get(); }
    std::shared_ptr<engine::Texture> currentBrush() const override { return brushTexture; }
    const engine::Color* currentColour() const override { return &colour; }
    bool penRayAcceptsAnyObject() const override { return true; }
    StampEdge stampEdge() const override { return StampEdge::NoEdgeTest; }
};
