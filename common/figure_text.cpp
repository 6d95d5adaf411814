/*
 * Registers figure_shake as the base and adds FadeOuts by name.
 */
#include "common/figure_text.hpp"

#include "engine/reflect/Registration.hpp"

HANGUL_REGISTER(figure_text) {
    type.base<figure_shake>().op("FadeOuts", &figure_text::FadeOuts);
}
