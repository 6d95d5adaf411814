#include "engine/ui/ScreenCheck.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/app/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/PointerEventSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"

namespace engine {

namespace {

// Half a pixel of slack: a rect that ends exactly on the screen's edge is on screen.
constexpr float kSlack = 0.5f;

// Gives the smallest upright box around the four corners, so a rotated rect measures larger than
// its sides: a 100 x 100 square turned by 45 degrees yields about 141 x 141.
Rect boundsOf(const UiRect& r) {
    Vec2 c[4];
    r.screenCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The walk starts at `o` itself, so an object counts as within itself; a null `o` gives false.
bool within(const Object* o, const Object* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

std::string describe(const Rect& r) { return fmt::format("({:.0f}, {:.0f}) {:.0f} x {:.0f}", r.x, r.y, r.width, r.height); }

// The object must have a UiRect, which is dereferenced unchecked.
bool coversScreen(const Object& o, const Application& app) {
    const Rect r = boundsOf(*o.get<UiRect>());
    return r.x <= kSlack && r.y <= kSlack && r.x + r.width >= app.screenWidth - kSlack && r.y + r.height >= app.screenHeight - kSlack;
}

float pixelsOf(float mm, const Application& app) { return mm * app.dpi / 25.4f; }

// The largest 16:9 rect centred on the screen: where the scenes' layout lies on every shape.
Rect playArea(const Application& app) {
    const float w = static_cast<float>(app.screenWidth), h = static_cast<float>(app.screenHeight);
    const float pw = std::min(w, h * 16 / 9), ph = pw * 9 / 16;
    return {(w - pw) / 2, (h - ph) / 2, pw, ph};
}

// What covers the screen where a picture is drawn: cameras' viewports, opaque unturned images (a
// bleeding one the whole screen). Returns the largest piece that nothing covers (empty when all is)
// and adds the bare area to `bare`.
Rect uncovered(Runtime& rt, const std::vector<Object*>& drawn, float& bare) {
    const Application& app = rt.app();
    const float sw = static_cast<float>(app.screenWidth), sh = static_cast<float>(app.screenHeight);
    std::vector<Rect> cover;
    std::vector<Object*> stack = rt.roots();
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf()) continue;
        if (const auto* cam = o->get<Camera>(); cam && cam->isActiveAndEnabled()) {
            const Vec4 px = cam->pixelRect();
            cover.push_back({px.x, px.y, px.z, px.w});
        }
        for (Object* k : o->children()) stack.push_back(k);
    }
    for (const Object* o : drawn) {
        const auto* img = o->get<UiImage>();
        if (!img || !img->isActiveAndEnabled() || img->fillAmount < 1) continue;
        if (img->color.a * CanvasGroup::effectiveAlpha(*o) < 0.99f) continue;
        if (img->bleed) return {};
        Vec2 c[4];
        const UiRect& r = *o->get<UiRect>();
        const Rect d = img->drawnRect();
        const glm::mat4 m = r.frameToScreen();
        const Vec2 local[4] = {{d.x, d.y}, {d.x + d.width, d.y}, {d.x + d.width, d.y + d.height}, {d.x, d.y + d.height}};
        for (int i = 0; i < 4; ++i) c[i] = Vec2(m * Vec4(local[i], 0, 1));
        if (std::abs(c[0].y - c[1].y) > kSlack || std::abs(c[0].x - c[3].x) > kSlack) continue;  // turned
        cover.push_back({std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::abs(c[2].x - c[0].x), std::abs(c[2].y - c[0].y)});
    }
    // Cut the screen at every edge of every cover; a cell is bare when no cover holds its centre.
    std::vector<float> xs{0, sw}, ys{0, sh};
    for (const Rect& r : cover) {
        xs.insert(xs.end(), {std::clamp(r.x, 0.0f, sw), std::clamp(r.x + r.width, 0.0f, sw)});
        ys.insert(ys.end(), {std::clamp(r.y, 0.0f, sh), std::clamp(r.y + r.height, 0.0f, sh)});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    Rect largest;
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            // Slivers thinner than the slack are rounding between a layout and a viewport.
            const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (cell.width <= 2 * kSlack || cell.height <= 2 * kSlack) continue;
            const Vec2 p(cell.x + cell.width / 2, cell.y + cell.height / 2);
            if (std::any_of(cover.begin(), cover.end(), [&](const Rect& r) { return r.contains(p); })) continue;
            bare += cell.width * cell.height;
            if (cell.width * cell.height > largest.width * largest.height) largest = cell;
        }
    return largest;
}

// A badge on a button: a finger that misses it still lands on the button it sits on.
bool insideButton(const Object& o) {
    for (const Object* p = o.parent(); p; p = p->parent())
        if (const auto* b = p->get<Button>(); b && b->isActiveAndEnabled()) return true;
    return false;
}

// A button anchored to a corner of a rect that covers the screen: the corner, else (-1, -1).
Vec2 screenCorner(const Object& o, const Application& app) {
    const auto* r = o.get<UiRect>();
    const Object* p = o.parent();
    if (!r || !p || !p->get<UiRect>() || r->anchorMin != r->anchorMax || !coversScreen(*p, app)) return {-1, -1};
    const Vec2 a = r->anchorMin;
    if ((a.x != 0 && a.x != 1) || (a.y != 0 && a.y != 1)) return {-1, -1};
    return a;
}

// Edge buttons (back, home, pause, sound, a menu's top row) sit in the top corners of the layout;
// on a screen of another shape they must follow the screen's own corners, not the layout's.
void checkEdgeButton(const Object& o, const Rect& b, const Application& app, std::vector<std::string>& faults) {
    const Rect play = playArea(app);
    const float cx = b.x + b.width / 2, cy = b.y + b.height / 2;
    // A button of a popup's frame is the popup's; one laid out on the whole layout is the screen's.
    const Object* p = o.parent();
    const UiRect* pr = p ? p->get<UiRect>() : nullptr;
    const Rect pb = pr ? boundsOf(*pr) : Rect{};
    const bool onLayout = pr && pb.x <= play.x + kSlack && pb.y <= play.y + kSlack && pb.x + pb.width >= play.x + play.width - kSlack &&
                          pb.y + pb.height >= play.y + play.height - kSlack;
    const bool inLayoutCorner = onLayout && cy >= play.y + play.height * 5 / 6 && cy <= play.y + play.height &&
                                std::abs(cx - (play.x + play.width / 2)) >= play.width * 0.2875f;
    const Vec2 corner = screenCorner(o, app);
    if (corner.x < 0) {
        if (inLayoutCorner)
            faults.push_back(fmt::format("edge button '{}' at {} is placed in the layout's corner, not anchored to the screen's",
                                         ScreenCheck::PathOf(o), describe(b)));
        return;
    }
    const float sw = static_cast<float>(app.screenWidth), sh = static_cast<float>(app.screenHeight);
    const float margin = pixelsOf(ScreenCheck::kSafeMarginMm, app) - kSlack;
    const float gaps[4] = {b.x, b.y, sw - b.x - b.width, sh - b.y - b.height};
    const float nearX = corner.x == 0 ? b.x : sw - b.x - b.width, nearY = corner.y == 0 ? b.y : sh - b.y - b.height;
    if (*std::min_element(gaps, gaps + 4) < margin)
        faults.push_back(fmt::format("edge button '{}' at {} is within {} mm of the screen's edge", ScreenCheck::PathOf(o), describe(b),
                                     ScreenCheck::kSafeMarginMm));
    else if (nearX > sw / 4 || nearY > sh / 5)
        faults.push_back(fmt::format("edge button '{}' at {} is not in its corner of the screen", ScreenCheck::PathOf(o), describe(b)));
}

}  // namespace

std::string ScreenCheck::PathOf(const Object& o) {
    std::string path = o.name();
    for (const Object* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

bool ScreenCheck::OnScreen(Runtime& rt, const Object& element, std::string& why) {
    const auto* rect = element.get<UiRect>();
    if (!rect) {
        why = "'" + PathOf(element) + "' is not a UI element";
        return false;
    }
    if (!element.activeInHierarchy()) {
        why = "'" + PathOf(element) + "' is not active";
        return false;
    }
    const Application& app = rt.app();
    const Rect r = boundsOf(*rect);
    // The slack lets an edge stick out by half a pixel: on a 1920 wide screen a right edge at
    // 1920.5 passes and one at 1921 fails.
    if (r.x < -kSlack || r.y < -kSlack || r.x + r.width > app.screenWidth + kSlack || r.y + r.height > app.screenHeight + kSlack) {
        why = fmt::format("'{}' is drawn at {}, not inside the {} x {} screen", PathOf(element), describe(r), app.screenWidth,
                          app.screenHeight);
        return false;
    }
    // A hit on a descendant, such as a label on a button, still counts as the element; a hit on
    // its parent does not.
    const Object* hit = rt.system<PointerEventSystem>().raycast(rect->screenCentre());
    if (!hit || !within(hit, &element)) {
        why = "'" + PathOf(element) + "' is not what a finger at its centre touches: " +
              (hit ? "'" + PathOf(*hit) + "' is over it" : std::string("nothing there takes a touch"));
        return false;
    }
    return true;
}

void ScreenCheck::Layout(Runtime& rt, std::vector<std::string>& faults) {
    const Application& app = rt.app();
    PointerEventSystem& pointer = rt.system<PointerEventSystem>();
    const std::vector<Object*> drawn = pointer.drawn();
    std::unordered_map<const Object*, size_t> order;
    for (size_t i = 0; i < drawn.size(); ++i) order[drawn[i]] = i;
    // The last veil drawn: everything drawn before it, outside it, is behind a popup on purpose.
    size_t veil = 0;
    bool hasVeil = false;
    for (const Object* t : pointer.targets())
        if (coversScreen(*t, app)) {
            veil = order[t];
            hasVeil = true;
        }
    auto behindVeil = [&](const Object& o) { return hasVeil && order[&o] < veil && !within(drawn[veil], &o); };

    float bare = 0;
    if (const Rect piece = uncovered(rt, drawn, bare); piece.width > 0)
        faults.push_back(fmt::format("the screen shows the clear colour over {:.1f} % of it, the largest piece at {}: no background reaches there",
                                     100 * bare / (static_cast<float>(app.screenWidth) * app.screenHeight), describe(piece)));

    const float finger = pixelsOf(kTouchTargetMm, app), smallest = pixelsOf(kTextMm, app);
    std::vector<std::pair<const Object*, Rect>> texts;
    for (const Object* o : drawn) {
        // Faded out to nothing and deaf to touches (a scene put away under a story): not on show.
        const bool putAway = CanvasGroup::effectiveAlpha(*o) <= 0 && !CanvasGroup::effectiveBlocksRaycasts(*o);
        if (behindVeil(*o) || putAway) continue;
        if (const auto* b = o->get<Button>(); b && b->isActiveAndEnabled()) {
            std::string why;
            const Rect r = boundsOf(*o->get<UiRect>());
            if (!OnScreen(rt, *o, why)) faults.push_back("button " + why);
            else if (std::min(r.width, r.height) < finger - kSlack && !insideButton(*o))
                faults.push_back(fmt::format("button '{}' is {:.0f} x {:.0f} pixels, smaller than a finger ({} mm, {:.0f} pixels at {:.0f} dpi)",
                                             PathOf(*o), r.width, r.height, kTouchTargetMm, finger, app.dpi));
            else
                checkEdgeButton(*o, r, app, faults);
        }
        if (const auto* t = o->get<UiText>(); t && t->isActiveAndEnabled() && !t->plainText().empty() && t->color.a > 0) {
            texts.emplace_back(o, boundsOf(*o->get<UiRect>()));
            // The smallest size the text may be drawn at, in pixels: a canvas unit's height on screen.
            const glm::mat4 m = o->get<UiRect>()->frameToScreen();
            const float unit = glm::length(Vec2(m * Vec4(0, 1, 0, 0)));
            const int size = t->resizeTextForBestFit ? std::min(t->fontSize, t->resizeTextMinSize) : t->fontSize;
            if (size * unit < smallest - kSlack)
                faults.push_back(fmt::format("text '{}' may be drawn at {:.0f} pixels, below {} mm ({:.0f} pixels at {:.0f} dpi)", PathOf(*o),
                                             size * unit, kTextMm, smallest, app.dpi));
        }
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Rect &a = texts[i].second, &b = texts[j].second;
            const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
            const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
            if (w > kSlack && h > kSlack)
                faults.push_back(fmt::format("texts '{}' at {} and '{}' at {} overlap", PathOf(*texts[i].first), describe(a),
                                             PathOf(*texts[j].first), describe(b)));
        }
}

}  // namespace engine
