#pragma once
// A wobbler: slides its object back and forth along local z, a fixed number of frames out and as
// many back, so the swing is counted in frames and only its width follows the frame time.

#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.hpp"
#include "story/PathMover.hpp"

class LineMove_008 : public PathMover {
  public:
    enum class DotAxis { x = 0, y = 1, z = 2 };

    DotAxis dotAxis = DotAxis::y;
    float MOVE_VALUE = 3;
    int MOVE_COUNT_MAX = 50;
    int moveCount = 0;
    float moveGap = 0;
    float turnAngleValue = 15;

    void onFirstFrame() override;

    void Move();
    void Turn();

  protected:
    void Step() override { Move(); }
    bool keepsLocalPosition() const override { return true; }
};

template <>
struct engine::EnumNames<LineMove_008::DotAxis> {
    using E = LineMove_008::DotAxis;
    static constexpr std::pair<std::string_view, E> entries[] = {{"x", E::x}, {"y", E::y}, {"z", E::z}};
};
