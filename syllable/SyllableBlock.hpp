#pragma once
// The block letters are dropped on: it hands each dropped tile to the controller.

#include "engine/core/Component.hpp"
#include "engine/ui/PointerEvents.hpp"

class SyllableCtrl;

class SyllableBlock : public engine::Component, public engine::DropHandler {
public:
    engine::Ref<SyllableCtrl> Ctrl;

    void onDrop(engine::PointerEventData& e) override;
};
