/*
 * Registers WitchTouchController with the engine's reflection through the shared
 * registerWitchSingle.
 */
#include "story/WitchTouchController.hpp"

HANGUL_REGISTER(WitchTouchController) {
    registerWitchSingle<WitchTouchController>(type);
}
