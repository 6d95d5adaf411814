#pragma once
// A one-surface painter whose pen's position is its tip, in one colour; a stamp past the texture's
// edge folds back by the wrap mode (letter scenes 5 and 9).

#include "engine/math/Math.hpp"
#include "trace/OneSurfacePainter.hpp"

class OnePenPainter : public OneSurfacePainter {
  public:
    engine::Color colour{0, 0, 0, 1};

  protected:
    const engine::Color* currentColour() const override { return &colour; }
    StampEdge stampEdge() const override { return StampEdge::NoEdgeTest; }
};
