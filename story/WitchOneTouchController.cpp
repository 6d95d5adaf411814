/*
 * Registers the controller, whose behaviour comes entirely from its base class.
 */
#include "story/WitchOneTouchController.hpp"

HANGUL_REGISTER(WitchOneTouchController) {
    registerWitchSingle<WitchOneTouchController>(type);
}
