#pragma once
// The guided painter of letter scene 5: one surface, one pen whose position is its tip, one colour,
// and no start or end operations (the scene writes the run flags and `paintable` itself). While the
// child paints, the pen trails the finger by one frame, moved by how far the finger went rather than
// jumping to it, and the finger paints on whatever its ray hits. A stamp past the texture's edge
// folds back by the wrap mode.

#include "engine/math/Math.hpp"
#include "trace/OnePenPainter.hpp"

class SanPainter_005 : public OnePenPainter {
  public:
    // Finger positions on the screen, this frame's and the one before.
    engine::Vec3 currentMousePosition{0, 0, 0};
    engine::Vec3 lastMousePosition{0, 0, 0};

    void onFirstFrame() override;
    bool DetectPaintableTex() override;

  protected:
    bool fingerDownAcceptsAnyObject() const override { return true; }
    void startStroke(const engine::Vec3& finger) override;
};
