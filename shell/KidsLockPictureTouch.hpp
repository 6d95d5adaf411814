#pragma once
// One picture of the picture check: its press, its release and the finger sliding off it go to the
// check as OnTouched(index, down, on the picture).

#include "engine/core/Component.hpp"
#include "engine/ui/PointerEvents.hpp"

class KidsLockPopupCtrl;

class KidsLockPictureTouch : public engine::Component,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler,
                             public engine::PointerExitHandler {
  public:
    engine::Ref<KidsLockPopupCtrl> popupCtrl;
    int index = 0;

    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;
    void onPointerExit(engine::PointerEventData& e) override;

  private:
    void Send(bool isTouchDown, bool isSelectPointer);
};
