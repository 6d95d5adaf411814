#pragma once
// A letter painter with one surface and one pen, whose ray paints on whatever it hits (letter scenes
// 5, 8 and 9). `CreatePaintPanel` gives the surface a fresh working copy of its texture; the colour
// is the subclass's.

#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/render/Texture.hpp"
#include "trace/LetterPainter.hpp"

class OneSurfacePainter : public LetterPainter {
  public:
    engine::Ref<engine::Object> objectToBePainted;
    std::shared_ptr<engine::Texture> baseTexture_Tex;
    std::shared_ptr<engine::Texture> brushTexture;
    engine::Ref<engine::Object> GuidePen;

    void CreatePaintPanel();

  protected:
    engine::Object* currentPanel() const override { return objectToBePainted.get(); }
    engine::Object* currentPen() const override { return GuidePen.get(); }
    std::shared_ptr<engine::Texture> currentBrush() const override { return brushTexture; }
    bool penRayAcceptsAnyObject() const override { return true; }
};
