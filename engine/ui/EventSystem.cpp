#include "engine/ui/EventSystem.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/PointerEventSystem.hpp"

namespace engine {

void EventSystem::onEnable() { runtime().system<PointerEventSystem>(); }

EventSystem* EventSystem::current() {
    Runtime* rt = Runtime::currentOrNull();
    return rt ? rt->findComponent<EventSystem>() : nullptr;
}

}  // namespace engine

using engine::EventSystem;

HANGUL_REGISTER(EventSystem) { type.field("pixelDragThreshold", &EventSystem::pixelDragThreshold); }
