/*
 * EndEffect destroys the owning object, not just this component, and is registered by name.
 */
#include "common/figure_shake.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

void figure_shake::EndEffect() {
    runtime().destroy(object());
}

HANGUL_REGISTER(figure_shake) {
    type.op("EndEffect", &figure_shake::EndEffect);
}
