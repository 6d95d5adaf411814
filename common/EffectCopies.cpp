/*
 * Instantiates a prefab as a sibling of the component's object and moves it to that object's
 * position; an empty prefab or a failed copy gives nullptr.
 */
#include "common/EffectCopies.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/Prefab.hpp"

engine::Object* EffectCopies::besideSelf(engine::Component& self, const engine::Prefab& prefab) {
    if (!prefab) return nullptr;
    engine::Object& me = self.object();
    engine::Object* copy = self.runtime().instantiate(prefab, me.parent());
    if (!copy) return nullptr;
    copy->transform().setPosition(me.transform().position());
    // The identity rotation, w first.
    copy->transform().setRotation(engine::Quat(1, 0, 0, 0));
    return copy;
}
