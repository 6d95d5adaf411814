#pragma once
// Checks of a layout as drawn now, which no coordinate in a scene file can fool: whether a UI element
// lies whole inside the screen and is what a finger at its centre would touch, and, for a whole
// scene, whether every button a child can see can be pressed and no two texts cover each other.
// The runner's `expect-on-screen` and `expect-layout` and the screen-shape tests use them.

#include <string>
#include <vector>

namespace engine {

class Object;
class Runtime;

class ScreenCheck {
public:
    // The element at `path` is drawn whole inside the screen and is the topmost pointer target at its
    // centre (itself or a part of it). On failure `why` says what is wrong.
    static bool OnScreen(Runtime& rt, const Object& element, std::string& why);

    // Sizes for small fingers and eyes, at the screen's dpi.
    static constexpr float kTouchTargetMm = 9;  // a button's smaller side
    static constexpr float kTextMm = 2.5f;      // the smallest size a text may be drawn at
    static constexpr float kSafeMarginMm = 2;   // an edge button's gap to the screen's edges

    // Every active button not under a modal veil (a pointer target over the whole screen drawn after
    // it) is on screen, reachable and at least a finger wide (a badge on another button counts with
    // that button); an edge button (one in a top corner of
    // the layout's 16:9 box, or anchored to a corner of the screen) is anchored to the screen's corner,
    // in it and clear of the edges; no visible text outside veils may shrink below readable or
    // overlaps another; and nothing of the screen is left bare (a camera's viewport, an opaque
    // picture or a bleeding background covers every part). Each fault is a line of `faults`.
    static void Layout(Runtime& rt, std::vector<std::string>& faults);

    // The object path from its root, as `findPath` takes it ("Canvas/Panel_Home/btnMain0").
    static std::string PathOf(const Object& o);
};

}  // namespace engine
