#pragma once
// Fades, disables or lets pointer events through a whole UI subtree at once.

#include "engine/core/Component.hpp"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;    // buttons below take clicks
    bool blocksRaycasts = true;  // elements below can be hit at all

    // The product of the alphas of every group on the way up (what a renderer multiplies by).
    static float effectiveAlpha(const Object& o);
    static bool effectiveInteractable(const Object& o);
    static bool effectiveBlocksRaycasts(const Object& o);
};

}  // namespace engine
