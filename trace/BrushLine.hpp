#pragma once
// The line a stroke paints. A finger moves further in a frame than a brush is wide, so a frame's paint
// point is joined to the last one by stamps along the way (BrushStamp::LinePoints, at the brush's
// LineSpacing) instead of being left as a dot. Every painter that follows a finger keeps one.

#include <vector>

#include "engine/math/Math.hpp"
#include "engine/render/Texture.hpp"

class BrushLine {
public:
    // A stroke begins at `p`: its first piece starts there, `p` itself included.
    void Start(engine::Vec2 p);
    // The line breaks (the stroke ended, the finger left the surface, a run painted): the next point
    // is joined to nothing.
    void Break();
    // The stamp centres of the piece up to `to` for this brush: from the last point (or the stroke's
    // start, included), or `to` alone when the line is broken. `to` is the last point afterwards.
    std::vector<engine::Vec2> To(engine::Vec2 to, const engine::Texture& brush);
    // The piece up to `to` is not painted; the line goes on from `to`.
    void SkipTo(engine::Vec2 to);

private:
    bool hasPoint_ = false;
    bool startPending_ = false;
    engine::Vec2 last_{0, 0};
};
