#pragma once
// The root of a UI tree, drawn over the cameras (screen space). Its rect covers the screen in canvas
// units: the screen's size divided by the canvas scaler's scale factor times the canvas object's own
// scale (a layout authored in units larger than its reference's). Canvases ordered below 0 are a
// backdrop: the window draws them behind the cameras.

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

namespace engine {

class Canvas : public Component {
public:
    int sortingOrder = 0;  // canvases draw, and are hit, in increasing order

    // Canvas units to screen pixels (the scaler's factor, 1 without a scaler, times the object's scale).
    float scaleFactor() const;
    // Size of the canvas in canvas units.
    Vec2 size() const;
    // The canvas an object belongs to: the nearest ancestor (or itself) with a Canvas.
    static Canvas* of(const Object& o);
};

}  // namespace engine
