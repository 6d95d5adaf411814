/*
 * Combines the groups from an object up to its root into one alpha and two yes-or-no answers,
 * walking the parents again at each call.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"

namespace engine {

float CanvasGroup::effectiveAlpha(const Object& o) {
    float a = 1;
    // The object's own group counts too, and a disabled one is skipped. Two alphas of 0.5 give
    // 0.25; with no group the result is 1.
    for (const Object* p = &o; p; p = p->parent())
        if (auto* g = p->get<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
    return a;
}

bool CanvasGroup::effectiveInteractable(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (auto* g = p->get<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

bool CanvasGroup::effectiveBlocksRaycasts(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (auto* g = p->get<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

}  // namespace engine

using engine::CanvasGroup;

HANGUL_REGISTER(CanvasGroup) {
    type.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}
