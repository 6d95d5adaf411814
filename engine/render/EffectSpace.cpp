/*
 * Walks up the parents to find the frame an effect lives in and builds the matrix from the emitter
 * into it.
 */
#include "engine/render/EffectSpace.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

const Object* EffectSpace::uiRoot(const Object& o) {
    const Object* root = nullptr;
    for (const Object* p = &o; p; p = p->parent())
        if (p->get<UiRect>()) root = p;
    return root;
}

glm::mat4 EffectSpace::emitterToSpace(const Object& o) {
    const Object* root = uiRoot(o);
    if (!root) return o.transform().worldMatrix();
    const UiRect* rect = o.get<UiRect>();
    // An emitter without a rect of its own is taken to share the UI root's frame.
    if (!rect) return glm::mat4(1);
    return glm::inverse(root->get<UiRect>()->frameToScreen()) * rect->frameToScreen();
}

}  // namespace engine
