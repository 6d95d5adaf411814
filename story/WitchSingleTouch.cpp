/*
 * Plays the touch part of a story around a single item. PrepareItems tags the item and opens its
 * collider, CheckTouchInput looks for a hit on that tag, and SelectItem, shared with the auto
 * hint, closes the touch and starts the star and the reply. Base members are reached through
 * this-> because the base class depends on the template parameter.
 */
#include "story/WitchSingleTouch.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/BoxCollider.hpp"

using engine::log;

template <typename S>
void WitchSingleTouch<S>::onCreate() {
    WitchTouchCore<S>::onCreate();
    engine::Object& self = this->object();
    if (!GameCamera) GameCamera = engine::Ref<engine::Camera>(self.get<engine::Camera>());
    EffTouchWait = story::childOr(self, EffTouchWait, "Rura_Touch_Wait_eff_big");
    effectSelected = story::childOr(self, effectSelected, "eff_starstamp_scale");
    item = story::childOr(self, item, "CheckBox");
    story::show(EffTouchWait, false);
    story::show(effectSelected, false);
}

template <typename S>
void WitchSingleTouch<S>::PrepareItems() {
    engine::Object* target = item.get();
    // A story without an item is logged and goes on; SelectItem copes with the empty target too.
    if (!target) {
        log("GameStart :: item is null..............");
        return;
    }
    target->setTag(story::kTargetTag);
    if (auto* box = target->get<engine::BoxCollider>()) box->setEnabled(true);
}

template <typename S>
void WitchSingleTouch<S>::ShowGlows() {
    story::show(EffTouchWait, true);
}

template <typename S>
void WitchSingleTouch<S>::HideGlows() {
    if (engine::Object* glow = EffTouchWait.get(); glow && glow->activeSelf()) {
        log("EffTouchWait Disable");
        glow->setActive(false);
    }
}

template <typename S>
void WitchSingleTouch<S>::CheckTouchInput() {
    engine::Object* hit = story::touchedObject(this->runtime(), GameCamera.get());
    if (!hit) return;
    this->hitObject = hit->ref();
    // The tag alone decides, so any object carrying it counts as the item.
    if (hit->compareTag(story::kTargetTag)) SelectItem();
}

template <typename S>
void WitchSingleTouch<S>::SelectItem() {
    this->DisableTouch();
    engine::Object* target = item.get();
    // The collider stays off until PrepareItems enables it again.
    if (target)
        if (auto* box = target->get<engine::BoxCollider>()) box->setEnabled(false);
    story::show(this->itemCheckBox, false);
    this->StampAndReply(effectSelected.get(), target);
}

// One instantiation per scene type in use; a further scene type needs its own line here to link.
template class WitchSingleTouch<WitchTouchScene>;
template class WitchSingleTouch<WitchOneTouchScene>;
