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

    // Every active button not under a modal veil (a pointer target over the whole screen drawn after
    // it) is on screen and reachable, and no two visible texts outside veils overlap. Each fault is a
    // line of `faults`.
    static void Layout(Runtime& rt, std::vector<std::string>& faults);

    // The object path from its root, as `findPath` takes it ("Canvas/Panel_Home/btnMain0").
    static std::string PathOf(const Object& o);
};

}  // namespace engine
