#pragma once
// The painter of letter scene 9, which only ever demonstrates: the pen draws the letter on its own
// and the child watches. The scene writes `GuideStart` and `GuideEnd` itself and must call
// `CreatePaintPanel` before the first run; until then the pen paints nothing. One surface, one pen
// whose position is its tip, one colour; the pen's ray paints on whatever it hits, and a stamp past
// the texture's edge folds back by the wrap mode.

#include "trace/OnePenPainter.hpp"

class SanPainter_009 : public OnePenPainter {};
