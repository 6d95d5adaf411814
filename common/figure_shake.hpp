#pragma once
// A shake effect object that removes itself when its animation calls EndEffect().

#include "engine/core/Component.hpp"

class figure_shake : public engine::Component {
  public:
    void EndEffect();
};
