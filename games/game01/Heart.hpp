#pragma once
// The bonus heart's pulse while it is offered. The tap on it is bound to GameManager.HeartSkill.

#include "engine/core/Component.hpp"

class Heart : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Sequence HeartScale();
};
