/*
 * Turns a press of the device's back key into one action on screen. Answer steps aside for a live
 * BackKeyOwner, then tries the back buttons from the last target to the first, then offers
 * "EndStory" to the active roots. The first success ends the search and gives true.
 */
#include "shell/BackKey.hpp"

#include <ranges>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PointerEventSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/ScreenCheck.hpp"
#include "shell/BackKeyOwner.hpp"

namespace {

// An object counts as within itself, and a null start gives false, so a ray that hits nothing
// makes a button unreachable.
bool within(const engine::Object* o, const engine::Object* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

bool isBackButton(const engine::Object& o) {
    const auto* button = o.get<engine::Button>();
    const auto* image = o.get<engine::UiImage>();
    return button && button->interactable && image && image->sprite && image->sprite->name == BackKey::kBackPicture;
}

// What a tap at its centre would reach, as drawn now.
bool reachable(engine::Runtime& rt, const engine::Object& o) {
    // The ray may stop at a child of the button, such as its label, so a hit on a descendant
    // counts too.
    const auto* rect = o.get<engine::UiRect>();
    return rect && within(rt.system<engine::PointerEventSystem>().raycast(rect->screenCentre()), &o);
}

}  // namespace

bool BackKey::Answer(engine::Runtime& rt) {
    if (rt.findComponent<BackKeyOwner>()) return false;
    const std::vector<engine::Object*> targets = rt.system<engine::PointerEventSystem>().targets();
    for (engine::Object* o : targets | std::views::reverse) {
        if (!isBackButton(*o) || !reachable(rt, *o)) continue;
        engine::log("BackKey :: " + engine::ScreenCheck::PathOf(*o));
        o->get<engine::Button>()->Press();
        return true;
    }
    // Roots are asked in order until one reports at least one receiver; inactive roots are passed
    // over.
    for (engine::Object* root : rt.roots())
        if (root->activeInHierarchy() && engine::sendMessage(*root, "EndStory") > 0) {
            engine::log("BackKey :: EndStory " + root->name());
            return true;
        }
    return false;
}
