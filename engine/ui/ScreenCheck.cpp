#include "engine/ui/ScreenCheck.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "engine/app/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/PointerEventSystem.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"

namespace engine {

namespace {

// Half a pixel of slack: a rect that ends exactly on the screen's edge is on screen.
constexpr float kSlack = 0.5f;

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

bool within(const Object* o, const Object* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

std::string describe(const Rect& r) { return fmt::format("({:.0f}, {:.0f}) {:.0f} x {:.0f}", r.x, r.y, r.width, r.height); }

bool coversScreen(const Object& o, const Application& app) {
    const Rect r = boundsOf(*o.get<UiRect>());
    return r.x <= kSlack && r.y <= kSlack && r.x + r.width >= app.screenWidth - kSlack && r.y + r.height >= app.screenHeight - kSlack;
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
    if (r.x < -kSlack || r.y < -kSlack || r.x + r.width > app.screenWidth + kSlack || r.y + r.height > app.screenHeight + kSlack) {
        why = fmt::format("'{}' is drawn at {}, not inside the {} x {} screen", PathOf(element), describe(r), app.screenWidth,
                          app.screenHeight);
        return false;
    }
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

    std::vector<std::pair<const Object*, Rect>> texts;
    for (const Object* o : drawn) {
        // Faded out to nothing and deaf to touches (a scene put away under a story): not on show.
        const bool putAway = CanvasGroup::effectiveAlpha(*o) <= 0 && !CanvasGroup::effectiveBlocksRaycasts(*o);
        if (behindVeil(*o) || putAway) continue;
        if (const auto* b = o->get<Button>(); b && b->isActiveAndEnabled()) {
            std::string why;
            if (!OnScreen(rt, *o, why)) faults.push_back("button " + why);
        }
        if (const auto* t = o->get<UiText>(); t && t->isActiveAndEnabled() && !t->plainText().empty() && t->color.a > 0)
            texts.emplace_back(o, boundsOf(*o->get<UiRect>()));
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
