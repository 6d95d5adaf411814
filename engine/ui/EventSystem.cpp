#include "engine/ui/EventSystem.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/PointerEventSystem.hpp"

namespace engine {

void EventSystem::onEnable() { runtime().system<PointerEventSystem>().setPaused(false); }

void EventSystem::onDisable() {
    // Scenes switch their event system off to block every tap and drag for a while; one that goes
    // with its scene leaves the next scene's pointer events alone.
    if (object().activeInHierarchy() && enabled()) return;
    if (auto* sys = runtime().findSystem<PointerEventSystem>()) sys->setPaused(true);
}

EventSystem* EventSystem::current() {
    Runtime* rt = Runtime::currentOrNull();
    return rt ? rt->findComponent<EventSystem>() : nullptr;
}

}  // namespace engine

using engine::EventSystem;

HANGUL_REGISTER(EventSystem) { type.field("pixelDragThreshold", &EventSystem::pixelDragThreshold); }
