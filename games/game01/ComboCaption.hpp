#pragma once
// Brings the combo caption into view when its animator shows it (an animation event at the start of
// the showing state); the drop zone parks it again afterwards.

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

class ComboCaption : public engine::Component {
public:
    engine::Vec2 shownAt{0, 0};

    void Show();
};
