#pragma once
// A one-shot trigger: the first frame that the watched object is active, the named message goes to
// `objActive` (receiver optional). It fires again only after SetInit or a new enable.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

class ActiveObjectCtrl : public engine::Component {
  public:
    engine::Ref<engine::Object> objTrigger, objActive;
    std::string msgSend;
    bool isActive = false;

    void onEnable() override;
    void onFrame() override;
    void SetInit();
};
