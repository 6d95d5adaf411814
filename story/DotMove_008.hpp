#pragma once
// A wanderer that drives along its right direction and veers about a chosen axis; it looks one
// body-width ahead and turns in place while that point is outside the boundary's box.

#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.hpp"
#include "story/PathMover.hpp"

class DotMove_008 : public PathMover {
  public:
    enum class DotAxis { x = 0, y = 1, z = 2 };

    DotAxis dotAxis = DotAxis::y;
    engine::Ref<engine::Object> boundary;
    float speed = 1;
    float moveAngle_Max = 5;
    float turnAngleValue = 15;
    engine::Vec3 forwardSeekVector{0, 0, 0};
    float moveAngleValue = 0;

    void Turn();

  protected:
    void Step() override;
};

template <>
struct engine::EnumNames<DotMove_008::DotAxis> {
    using E = DotMove_008::DotAxis;
    static constexpr std::pair<std::string_view, E> entries[] = {{"x", E::x}, {"y", E::y}, {"z", E::z}};
};
