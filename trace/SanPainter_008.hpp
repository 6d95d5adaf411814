#pragma once
// The guided painter of letter scene 8: one surface and one pen, but every stroke in a new colour.
// Each run's end, each lift of the finger after a stroke and each `ChangeColor` moves on to the next
// palette entry, wrapping round. The pen is a model whose tip is the bottom front corner of its
// drawn part, so it stands on the paint point rather than at a fixed offset. No painting sound, and
// the pen's ray paints on whatever it hits.

#include <cstdint>
#include <vector>

#include "engine/math/Math.hpp"
#include "trace/OneSurfacePainter.hpp"

class SanPainter_008 : public OneSurfacePainter {
  public:
    std::vector<engine::Color> colour;
    std::int32_t colorIndex = 0;

    void onFirstFrame() override;

    void SetPainterStart();
    void SetPainterEnd();
    void SetGuideStart(bool isChangeColor);
    void SetGuideEnd();
    void SetHintStart();
    void SetHintEnd();
    void ChangeColor();
    void BrushInit() override;
    engine::Vec3 SetBrushPoint(bool isHitToBrush, engine::Vec3 posPen);

  protected:
    const engine::Color* currentColour() const override;
    engine::Vec3 penForPoint(const engine::Vec3& point) const override;
    engine::Vec3 tipOfPen(const engine::Vec3& pen) const override;
    bool logsFingerDown() const override { return false; }
    void strokeEnded() override { ChangeColor(); }

  private:
    // From the paint point to the pen: half the drawn part's height up, half its depth forward (zero
    // when the pen has no drawn part).
    engine::Vec3 tipToPen() const;
};
