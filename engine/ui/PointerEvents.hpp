#pragma once
// Pointer events delivered to UI elements. A component takes an event by deriving from its handler
// interface; the event goes to the first object, from the element hit up through its parents, that
// has a component taking it (every such component on that object gets it).
//
// Order within one pointer's frame (written down because games rely on it):
//   press:   enter (when the element under the pointer changed), down
//   move:    exit / enter as the element under the pointer changes; begin drag once the pointer has
//            moved `dragThreshold` pixels from where it went down; then drag on every frame it moves
//   release: up, click (when released over the element that took the down, and no drag took the
//            press away), drop (on the element under the pointer, when dragging), end drag, exit
// The primary pointer behaves like a finger: it is over something only while it is held, so a
// resting mouse sends no enter or exit (this is a touch-screen game).

#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"

namespace engine {

class Object;

struct PointerEventData {
    int pointerId = -1;            // finger id, or -1 for the primary pointer
    Vec2 position{0, 0};           // screen pixels, origin lower left
    Vec2 delta{0, 0};              // since the last frame
    Vec2 pressPosition{0, 0};
    Ref<Object> pointerEnter;      // element under the pointer
    Ref<Object> pointerPress;      // object that took the down (or the click's object)
    Ref<Object> rawPointerPress;   // element hit at the down, whether or not it took it
    Ref<Object> pointerDrag;       // object that takes drag events
    Ref<Object> pointerCurrentRaycast;  // element hit this frame
    bool dragging = false;
    bool eligibleForClick = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& e) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void onDrop(PointerEventData& e) = 0;
};

}  // namespace engine
