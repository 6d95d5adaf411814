#pragma once
// A camera looks along its object's +z with its object's +y up. Its viewport is a rectangle of the
// screen given in fractions from the lower left; conversions between the screen (pixels, origin lower
// left) and the world go through it.

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/math/Ray.hpp"

namespace engine {

struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;  // fractions of the screen
    bool operator==(const ViewportRect&) const = default;
};

class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Vec4 rect{0, 0, 1, 1};       // viewport (x, y, width, height) in screen fractions
    float depth = 0;             // cameras draw in increasing depth
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    ViewportRect viewport() const { return {rect.x, rect.y, rect.z, rect.w}; }
    void setViewport(const ViewportRect& v) { rect = {v.x, v.y, v.width, v.height}; }
    // The viewport in pixels (x, y, width, height) on the current screen.
    Vec4 pixelRect() const;
    float aspect() const;

    // The ray from the near plane through a screen point (pixels; z ignored).
    Ray screenPointToRay(const Vec3& screen) const;
    // x, y in pixels; z the distance in front of the camera along its view direction.
    Vec3 worldToScreenPoint(const Vec3& world) const;
    Vec3 screenToWorldPoint(const Vec3& screen) const;

    // The camera of the first active object tagged "MainCamera", or nullptr.
    static Camera* main();
};

}  // namespace engine
