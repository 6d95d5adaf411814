#pragma once
// Relays the press and the release of its UI element as the named message "IsTouchDown" (true, then
// false) to `objControl`: the colouring scene's model button.

#include "engine/core/Component.hpp"
#include "engine/ui/PointerEvents.hpp"

class TouchUIObject_UpDown : public engine::Component,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
public:
    engine::Ref<engine::Object> objControl;

    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;

private:
    void Send(bool isDown);
};
