/*
 * Carries the last paint point between calls, so each new point yields the stamp centres leading
 * to it.
 */
#include "trace/BrushLine.hpp"

#include "trace/BrushStamp.hpp"

void BrushLine::Start(engine::Vec2 p) {
    hasPoint_ = startPending_ = true;
    last_ = p;
}

void BrushLine::Break() {
    hasPoint_ = startPending_ = false;
}

std::vector<engine::Vec2> BrushLine::To(engine::Vec2 to, const engine::Texture& brush) {
    // A 16 by 16 brush spaces stamps 4 apart, so a move of 10 gives 3, or 4 with a pending start.
    std::vector<engine::Vec2> points = hasPoint_ ? BrushStamp::LinePoints(last_, to, BrushStamp::LineSpacing(brush),
                                                                          startPending_)
                                                 : std::vector<engine::Vec2>{to};
    // Must follow the call above, which still needs the old last_ and startPending_.
    SkipTo(to);
    return points;
}

void BrushLine::SkipTo(engine::Vec2 to) {
    hasPoint_ = true;
    startPending_ = false;
    last_ = to;
}
