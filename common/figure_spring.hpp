#pragma once
// A spring effect object of the same form as figure_shake: EndEffect() removes it; its animation's
// FadeOuts() call does nothing.

#include "common/figure_shake.hpp"

class figure_spring : public figure_shake {
  public:
    void FadeOuts() {}
};
