#pragma once
// The UI event dispatcher a scene carries. Pointer events are worked out by the runtime's
// PointerEventSystem at the input stage of every frame; this component holds the settings a scene
// can change, such as the drag threshold.

#include "engine/core/Component.hpp"

namespace engine {

class EventSystem : public Component {
public:
    int pixelDragThreshold = 10;

    // A scene with an event system gets pointer events from its first frame on.
    void onEnable() override;
    void onDisable() override;

    // The first live one in the scene, or nullptr.
    static EventSystem* current();
};

}  // namespace engine
