#pragma once
// Puts a fire ball back where it rests, hidden and idle, and empties its word.

#include "engine/core/Component.hpp"
#include "engine/ui/UiRect.hpp"

class FireAniSetActive : public engine::Component {
public:
    engine::Ref<engine::UiRect> PosIni;

    void SetOff();
    void SetTextOff();
};
