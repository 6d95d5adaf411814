/*
 * Turns the frame's touches or mouse state into handler calls on UI objects. For each pointer,
 * step calls process, which finds the topmost object under it and compares that with the state
 * kept for the pointer's id in pointers_. From this it delivers hover, press, drag, click and drop
 * calls, either to one object or to the nearest parent with a handler. The hit test and the drawn
 * list share one walk over the canvases, so what is drawn last is hit first.
 */
#include "engine/ui/PointerEventSystem.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"

namespace engine {

namespace {

// The handler components of type H on one object, as handles (a call may destroy any of them).
template <typename H>
std::vector<Ref<Component>> handlersOn(Object& o) {
    std::vector<Ref<Component>> out;
    for (auto& c : o.components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) out.emplace_back(c.get());
    return out;
}

// The first object from `start` up through its parents with a live handler of type H.
template <typename H>
Object* handlerUp(Object* start) {
    // An object whose handlers of this type are all inactive or disabled is passed over, and the
    // search goes on to its parent.
    for (Object* o = start; o; o = o->parent())
        if (!handlersOn<H>(*o).empty()) return o;
    return nullptr;
}

// Each handle is tested again just before its call, because an earlier handler may have destroyed
// or disabled the next one. A null target does nothing.
template <typename H, typename Fn>
void deliver(Object* target, Fn&& fn) {
    if (!target) return;
    for (auto& r : handlersOn<H>(*target))
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
}

// Up the hierarchy to the first taker; returns it.
template <typename H, typename Fn>
Object* deliverUp(Object* start, Fn&& fn) {
    Object* target = handlerUp<H>(start);
    deliver<H>(target, fn);
    return target;
}

bool takesPointer(const Object& o) {
    if (auto* img = o.get<UiImage>(); img && img->isActiveAndEnabled() && img->raycastTarget) return true;
    if (auto* txt = o.get<UiText>(); txt && txt->isActiveAndEnabled() && txt->raycastTarget) return true;
    return false;
}

// Lists a parent before its children, which gives back-to-front order. Leaving at a group that
// lets pointers through drops the whole subtree, as the same group would rule out everything below
// it. An object without a UiRect isn't listed, but its children still are.
void collect(Object& o, std::vector<Object*>& out, bool targetsOnly) {
    if (!o.activeSelf() || (targetsOnly && !CanvasGroup::effectiveBlocksRaycasts(o))) return;
    if (o.get<UiRect>() && (!targetsOnly || takesPointer(o))) out.push_back(&o);
    for (Object* c : o.children()) collect(*c, out, targetsOnly);
}

// An object counts as within itself; a null object is within nothing.
bool within(const Object* o, const Object* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

int PointerEventSystem::dragThreshold() const {
    const EventSystem* es = EventSystem::current();
    return es ? es->pixelDragThreshold : 10;
}

std::vector<Object*> PointerEventSystem::targets() const { return walk(true); }

std::vector<Object*> PointerEventSystem::drawn() const { return walk(false); }

std::vector<Object*> PointerEventSystem::walk(bool targetsOnly) const {
    std::vector<Canvas*> canvases;
    for (Object* root : runtime_.roots()) {
        if (!root->activeInHierarchy()) continue;
        std::vector<Object*> stack{root};
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            if (!o->activeSelf()) continue;
            // The search goes on below a disabled canvas, so an enabled one nested in it is still
            // found as a root of its own.
            if (auto* c = o->get<Canvas>(); c && c->isActiveAndEnabled()) {
                canvases.push_back(c);
                continue;  // a canvas inside a canvas draws as part of it
            }
            for (Object* k : o->children()) stack.push_back(k);
        }
    }
    // A stable sort keeps canvases of equal sortingOrder in the order they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Object*> out;
    for (Canvas* c : canvases) collect(c->object(), out, targetsOnly);
    return out;
}

Object* PointerEventSystem::raycast(Vec2 screen) const {
    const std::vector<Object*> all = targets();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->get<UiRect>()->containsScreenPoint(screen)) return *it;
    return nullptr;
}

// Moving from child B to child C of the same parent exits B and enters C, while the parent gets
// neither call. A null hit exits the whole chain up to the root. Exit handlers still see the old
// pointerEnter, enter handlers the new one.
void PointerEventSystem::updateHover(PointerEventData& data, Object* hit) {
    Object* old = data.pointerEnter.get();
    if (old == hit) return;
    // Exit what the pointer left (up to the common ancestor), then enter what it reached.
    for (Object* o = old; o && !within(hit, o); o = o->parent())
        deliver<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.onPointerExit(data); });
    data.pointerEnter = Ref<Object>(hit);
    for (Object* o = hit; o && !within(old, o); o = o->parent())
        deliver<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.onPointerEnter(data); });
}

void PointerEventSystem::process(int id, Vec2 position, bool pressed, bool released, bool isTouch) {
    Pointer& p = pointers_[id];
    PointerEventData& d = p.data;
    d.pointerId = id;
    // A press starts with no movement, since the stored position may be far away or not yet set.
    d.delta = pressed ? Vec2(0) : position - d.position;
    d.position = position;
    Object* hit = raycast(position);
    d.pointerCurrentRaycast = Ref<Object>(hit);

    if (pressed) {
        p.down = true;
        d.eligibleForClick = true;
        d.dragging = false;
        d.pressPosition = position;
        updateHover(d, hit);
        Object* took = deliverUp<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.onPointerDown(d); });
        // Without a down handler, the nearest click handler holds the press, so that the release
        // can match it for a click.
        if (!took) took = handlerUp<PointerClickHandler>(hit);
        d.pointerPress = Ref<Object>(took);
        d.rawPointerPress = Ref<Object>(hit);
        d.pointerDrag = Ref<Object>(handlerUp<DragHandler>(hit));
    }

    if (!released) {
        if (!pressed && p.down) updateHover(d, hit);
        const bool moving = d.delta.x != 0 || d.delta.y != 0;
        // Distance is measured from the press point, not from the last frame, so slow drags add
        // up: with a threshold of 10, moving from (0, 0) to (6, 8) is just enough.
        if (p.down && d.pointerDrag && moving && !d.dragging &&
            glm::length(position - d.pressPosition) >= static_cast<float>(dragThreshold())) {
            deliver<BeginDragHandler>(d.pointerDrag.get(), [&](BeginDragHandler& h) { h.onBeginDrag(d); });
            d.dragging = true;
        }
        if (d.dragging && moving) {
            // A button inside a draggable parent loses its click this way; when one object takes
            // both press and drag, the click stays possible.
            if (d.pointerPress.get() != d.pointerDrag.get()) {
                // Dragging something else takes the press away from what took the down.
                deliver<PointerUpHandler>(d.pointerPress.get(), [&](PointerUpHandler& h) { h.onPointerUp(d); });
                d.eligibleForClick = false;
                d.pointerPress = nullptr;
                d.rawPointerPress = nullptr;
            }
            deliver<DragHandler>(d.pointerDrag.get(), [&](DragHandler& h) { h.onDrag(d); });
        }
        return;
    }

    // No press is on record, for example because pausing cleared it, so there is nothing to
    // finish.
    if (!p.down) return;
    deliver<PointerUpHandler>(d.pointerPress.get(), [&](PointerUpHandler& h) { h.onPointerUp(d); });
    Object* clickTaker = handlerUp<PointerClickHandler>(hit);
    // The release must be over the object that holds the press, or over a child whose nearest
    // click handler is that object.
    if (d.eligibleForClick && d.pointerPress && d.pointerPress.get() == clickTaker)
        deliver<PointerClickHandler>(clickTaker, [&](PointerClickHandler& h) { h.onPointerClick(d); });
    if (d.pointerDrag && d.dragging) deliverUp<DropHandler>(hit, [&](DropHandler& h) { h.onDrop(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    // Runs after the drop and after the press is cleared, but with dragging and pointerDrag still
    // set for the handlers.
    if (d.pointerDrag && d.dragging)
        deliver<EndDragHandler>(d.pointerDrag.get(), [&](EndDragHandler& h) { h.onEndDrag(d); });
    d.dragging = false;
    d.pointerDrag = nullptr;
    p.down = false;
    updateHover(d, nullptr);
    // The mouse entry stays, so its next delta has a last position to start from. Erasing ends the
    // life of p and d, so it must come last.
    if (isTouch) pointers_.erase(id);
}

// Pausing forgets presses, drags and hovers without sending up, end or exit calls. Pausing again
// while paused changes nothing.
void PointerEventSystem::setPaused(bool paused) {
    if (paused && !paused_) pointers_.clear();
    paused_ = paused;
}

void PointerEventSystem::step(Runtime& runtime) {
    if (paused_) return;
    const Input& in = runtime.input();
    // While there are touches, the mouse pointer isn't processed.
    if (!in.touches().empty()) {
        // Copy: a handler may not touch the input, but the list must not move under us either way.
        const std::vector<Touch> touches = in.touches();
        for (const Touch& t : touches)
            process(t.fingerId, t.position, t.phase == TouchPhase::Began,
                    t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled, true);
        return;
    }
    process(-1, in.pointerPosition(), in.pointerPressedThisFrame(), in.pointerReleasedThisFrame(), false);
}

}  // namespace engine
