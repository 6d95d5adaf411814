/*
 * Registers the colour by name, on top of what OneSurfacePainter registers.
 */
#include "trace/OnePenPainter.hpp"

#include "engine/reflect/Registration.hpp"

HANGUL_REGISTER(OnePenPainter) { type.base<OneSurfacePainter>().field("colour", &OnePenPainter::colour); }
