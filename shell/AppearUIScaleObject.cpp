/*
 * Registers the type on its base, adding nothing of its own.
 */
#include "shell/AppearUIScaleObject.hpp"

#include "engine/reflect/Registration.hpp"

HANGUL_REGISTER(AppearUIScaleObject) { type.base<AppearUIObject>(); }
