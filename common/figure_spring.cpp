/*
 * Registers figure_shake as the base and adds the empty FadeOuts by name.
 */
#include "common/figure_spring.hpp"

#include "engine/reflect/Registration.hpp"

HANGUL_REGISTER(figure_spring) {
    type.base<figure_shake>().op("FadeOuts", &figure_spring::FadeOuts);
}
