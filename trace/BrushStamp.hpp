#pragma once
// The brush stamp every painter uses. A stamp blends the paint colour C into the target texture
// through the brush's alpha a and the opacity op, on all four channels alike:
//
//   new = (C * a) * op + old * (1 - a * op)
//
// for each brush pixel (c, r), whose target is (x + c - bw / 2, y + r - bh / 2). Every result is
// computed from the target as it was before the stamp (positions outside it read as the texture's
// wrap mode folds them) into the scratch buffer, bw * bh colours in row-major order; only then is
// anything written, under the painter's edge policy:
//
//   WholeStamp        written only when bw/2 < x < W - bw/2 and bh/2 < y < H - bh/2 (all strict),
//                     else nothing;
//   PerPixelClip      every target inside the texture is written, the others dropped;
//   NoEdgeTest        every target is written, outside ones folded back by the wrap mode (so with
//                     Clamp or a brush larger than the texture several land on one pixel: the last
//                     in row-major order stays);
//   WholeStampReport  written only when every target lies inside the texture (0 <= x + c - bw/2 < W,
//                     0 <= y + r - bh/2 < H), else nothing; FirstOutside() names the first target
//                     outside, in row order, for the caller's report.
//
// The stamp does not upload: the painter calls apply() on the target once it is done.

#include <vector>

#include "engine/math/Math.hpp"
#include "engine/render/Texture.hpp"

enum class StampEdge { WholeStamp, PerPixelClip, NoEdgeTest, WholeStampReport };

class BrushStamp {
public:
    // Resizes `scratch` for `brush` (empty without one). The stamp resizes it too when it does not fit
    // the brush it is given, but a painter sizes it once per brush so that stamping never allocates.
    static void Allocate(std::vector<engine::Color>& scratch, const engine::Texture* brush);

    // Returns whether any pixel was written. Nothing is computed when the target or the brush has no
    // pixels.
    static bool Stamp(engine::Texture& target, const engine::Texture& brush, const engine::Color& colour,
                      float opacity, int x, int y, StampEdge edge, std::vector<engine::Color>& scratch);

    // One painter's stamp call, the step every painter shares: stamps unless `skip` (the one-shot
    // area check) or there is no target, brush or colour, and uploads the target either way (a skipped
    // or refused stamp still uploads). The caller then clears its area check and cursors.
    static bool Paint(engine::Texture* target, const engine::Texture* brush, const engine::Color* colour,
                      float opacity, int x, int y, StampEdge edge, std::vector<engine::Color>& scratch, bool skip);

    // Whether any target of a brush centred on (x, y) lies outside the texture; if so, posX and posY
    // name the first such target in row-major order.
    static bool FirstOutside(int width, int height, int brushWidth, int brushHeight, int x, int y, int& posX,
                             int& posY);

    // The whole-stamp test on its own.
    static bool WholeStampFits(int width, int height, int brushWidth, int brushHeight, int x, int y);

    // The eraser's stamp: every target of a brush centred on (x, y) whose brush alpha is above 0 gets
    // the pixel of `blank` at the same place, exactly, with no blend (a blend through a soft brush would
    // leave a rim of the old colour). Targets outside the texture are dropped. `blank` is the picture
    // `target` was copied from; with another size or without pixels nothing is written. Returns whether
    // any pixel was written. Like Stamp, it does not upload.
    static bool Restore(engine::Texture& target, const engine::Texture& blank, const engine::Texture& brush,
                        int x, int y);

    // The centres of the stamps that draw the line from `from` to `to` (texture pixels), at most
    // `spacing` apart: the points after `from` up to `to` itself, and `from` too when `withStart`. A
    // line of length 0, or one that is not finite, is the single point `to`.
    static std::vector<engine::Vec2> LinePoints(engine::Vec2 from, engine::Vec2 to, float spacing,
                                                bool withStart);

    // The stamp spacing that keeps a line of this brush smooth: a quarter of its smaller side, at least
    // one pixel.
    static float LineSpacing(const engine::Texture& brush);
};
