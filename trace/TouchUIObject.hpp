#pragma once
// A touch point of a letter (or, with index -1, the ground off its path): turns the pointer events of
// its own UI element into calls on the letter's TouchUI_MainControl. A press counts only on a stroke's
// first point; sliding onto a point while pressed, and lifting the finger, are reported as they come.

#include "engine/core/Component.hpp"
#include "engine/ui/PointerEvents.hpp"

class TouchUI_MainControl;

class TouchUIObject : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerEnterHandler {
public:
    engine::Ref<TouchUI_MainControl> mainControl;
    int index = 0;

    void onCreate() override;
    void onEnable() override;

    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;
    void onPointerEnter(engine::PointerEventData& e) override;

private:
    void Attach();
};
