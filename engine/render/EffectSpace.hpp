#pragma once
// Where particles and trails live. A world object's effect lives in world units; a UI object's lives
// in canvas units, in the frame of the UI root above it (its canvas, or the topmost rect of a tree
// laid out on the screen itself), so a UI effect keeps its size on every screen. "Local" effects use
// the emitter's own frame instead, and so move, turn and scale with it.

#include <glm/mat4x4.hpp>

#include "engine/math/Math.hpp"

namespace engine {

class Object;

class EffectSpace {
  public:
    // The topmost object with a UiRect above `o` (or `o`), or nullptr for a world object.
    static const Object* uiRoot(const Object& o);
    // The emitter's own frame to its space: the world matrix, or the rect frame to the UI root's frame.
    static glm::mat4 emitterToSpace(const Object& o);
};

}  // namespace engine
