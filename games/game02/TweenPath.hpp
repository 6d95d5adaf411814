#pragma once
// A named path through anchored positions (canvas units) that a UI element can be moved along at a
// given speed; the result stars fly along these.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

class TweenPath : public engine::Component {
public:
    std::string pathName;
    std::vector<engine::Vec3> nodes;

    // The live path of that name in the current scene, or nullptr.
    static const TweenPath* Find(std::string_view name);
    // Moves `target` from where it is through the nodes, linear, at `speed` canvas units a second;
    // returns the seconds it takes (0 when nothing moves).
    double MoveAlong(engine::Object& target, float speed) const;
};
