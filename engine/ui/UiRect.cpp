/*
 * Resolves the size and screen placement of UI elements by recursion through their UiRect
 * ancestors. localRect yields the size laid out around the pivot, frameToScreen chains the
 * matrices from the canvas down, and the corner, centre and hit tests combine the two. Results are
 * computed afresh on every call, so a changed anchor, scale or screen size takes effect at once,
 * at the price of walking the hierarchy again.
 */
#include "engine/ui/UiRect.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

namespace {

// Ancestors without a UiRect are passed over, so they add neither size nor transform to the
// layout.
const UiRect* parentRect(const UiRect& r) {
    for (const Object* p = r.object().parent(); p; p = p->parent())
        if (auto* pr = p->get<UiRect>()) return pr;
    return nullptr;
}

// The rect a root element lays itself out in: its canvas, or the whole screen without one.
Vec2 rootSize(const UiRect& r) {
    if (const Canvas* c = Canvas::of(r.object())) return c->size();
    const Application& app = r.runtime().app();
    return {static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight)};
}

}  // namespace

// With a parent 800 wide, anchors at 0.25 and 0.75 and a size of 20, the width is 0.5 * 800 + 20 =
// 420, and a pivot of 0.5 puts x at -210. A negative size insets the stretched rect. With equal
// anchors the parent is not consulted for size.
Rect UiRect::localRect() const {
    Vec2 s = size;
    if (object().get<Canvas>()) {
        s = rootSize(*this);
    } else if (const UiRect* p = parentRect(*this); p && anchorMin != anchorMax) {
        const Rect pr = p->localRect();
        s += (anchorMax - anchorMin) * Vec2(pr.width, pr.height);
    } else if (!p && anchorMin != anchorMax) {
        s += (anchorMax - anchorMin) * rootSize(*this);
    }
    const Vec2 pv = object().get<Canvas>() ? Vec2(0.5f) : pivot;
    return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

glm::mat4 UiRect::frameToScreen() const {
    const Transform& t = object().transform();
    glm::mat4 local = glm::mat4_cast(t.localRotation);
    local = glm::scale(local, t.localScale);
    // The recursion ends at a canvas, whose own anchors, rotation and scale play no part in the
    // result.
    if (object().get<Canvas>()) {
        // The canvas covers the screen: its pivot is the screen's centre.
        const Application& app = runtime().app();
        const float f = Canvas::of(object())->scaleFactor();
        glm::mat4 m = glm::translate(glm::mat4(1), Vec3(app.screenWidth * 0.5f, app.screenHeight * 0.5f, 0));
        return glm::scale(m, Vec3(f, f, 1));
    }
    const UiRect* p = parentRect(*this);
    Rect pr;
    glm::mat4 parentToScreen;
    if (p) {
        pr = p->localRect();
        parentToScreen = p->frameToScreen();
    } else {
        // A rect outside any canvas is laid out on the screen itself.
        const Vec2 rs = rootSize(*this);
        pr = {0, 0, rs.x, rs.y};
        parentToScreen = glm::mat4(1);
    }
    const Vec2 pmin(pr.x, pr.y), psize(pr.width, pr.height);
    const Vec2 anchorLo = pmin + anchorMin * psize, anchorHi = pmin + anchorMax * psize;
    // For a parent frame from -400 to 400 and anchors at 0.25 and 0.75, the anchors land at -200
    // and 200; a pivot of 0.5 gives 0, and the anchored position is added to that.
    const Vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * pivot + Vec2(anchoredPosition);
    // Read from right to left: a point is scaled, rotated about the pivot, moved to its place in
    // the parent, then carried to the screen. Another order would make the offset turn or scale
    // with the element.
    return parentToScreen * glm::translate(glm::mat4(1), Vec3(pivotAt, 0)) * local;
}

void UiRect::screenCorners(Vec2 out[4]) const {
    const Rect r = localRect();
    const glm::mat4 m = frameToScreen();
    const Vec2 local[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    for (int i = 0; i < 4; ++i) out[i] = Vec2(m * Vec4(local[i], 0, 1));
}

Vec2 UiRect::screenCentre() const {
    const Rect r = localRect();
    return Vec2(frameToScreen() * Vec4(r.x + r.width / 2, r.y + r.height / 2, 0, 1));
}

bool UiRect::containsScreenPoint(Vec2 screen) const {
    const glm::mat4 m = frameToScreen();
    const float det = glm::determinant(glm::mat2(Vec2(m[0]), Vec2(m[1])));
    if (det == 0) return false;  // scaled to nothing: nothing to touch
    // Taking the point back into the rect's own frame lets a plain upright test serve a rotated
    // rect; points on the edge count as inside.
    const Vec4 local = glm::inverse(m) * Vec4(screen, 0, 1);
    return localRect().contains(Vec2(local));
}

Vec3 placeOf(const Object& o) {
    if (const auto* rect = o.get<UiRect>()) return rect->anchoredPosition;
    return o.transform().localPosition;
}

// The choice matters because frameToScreen ignores localPosition: writing it on a UI element would
// not move the drawn rect.
void place(Object& o, const Vec3& p) {
    if (auto* rect = o.get<UiRect>())
        rect->anchoredPosition = p;
    else
        o.transform().localPosition = p;
}

}  // namespace engine

using engine::UiRect;

HANGUL_REGISTER(UiRect) {
    type.field("anchoredPosition", &UiRect::anchoredPosition)
        .field("size", &UiRect::size)
        .field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot);
}
