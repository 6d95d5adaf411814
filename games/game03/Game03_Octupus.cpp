/*
 * Registers the marker type with no fields or operations.
 */
#include "games/game03/Game03_Octupus.hpp"

#include "engine/reflect/Registration.hpp"

HANGUL_REGISTER(Game03_Octupus) { (void)type; }
