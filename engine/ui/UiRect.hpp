#pragma once
// A UI element's rectangle, in canvas units. Its pivot sits at its anchored position, measured from
// its anchor in the parent rect (the centre unless the scene says otherwise). With the two anchors
// apart the rect stretches with its parent and `size` is added to the stretched size.
//
// Each rect has a frame with its origin at its pivot; the object's local scale and z rotation apply
// about the pivot. frameToScreen() maps that frame to screen pixels through every parent up to the
// canvas, which covers the screen.

#include <glm/mat4x4.hpp>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // lower-left corner and size
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class UiRect : public Component {
public:
    Vec3 anchoredPosition{0, 0, 0};
    Vec2 size{100, 100};           // width and height (added to the stretch when the anchors are apart)
    Vec2 anchorMin{0.5f, 0.5f};    // fractions of the parent rect
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};        // fractions of this rect

    // The rect in its own frame (origin at the pivot).
    Rect localRect() const;
    float width() const { return localRect().width; }
    float height() const { return localRect().height; }
    // This rect's frame to screen pixels (origin lower left).
    glm::mat4 frameToScreen() const;
    // Whether a screen point falls inside the rect as drawn (scale and rotation included).
    bool containsScreenPoint(Vec2 screen) const;
    // The four corners on screen, counter-clockwise from the lower left.
    void screenCorners(Vec2 out[4]) const;
    // The rect's middle on screen.
    Vec2 screenCentre() const;
};

// Where an object sits in its parent: a UI object by its anchored position, anything else by its
// local position. Scenes mix both, and tweens and game code move either the same way.
Vec3 placeOf(const Object& o);
void place(Object& o, const Vec3& p);

}  // namespace engine
