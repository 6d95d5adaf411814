/*
 * Registers a painter that inherits all its behaviour from OnePenPainter.
 */
#include "trace/SanPainter_009.hpp"

#include "engine/reflect/Registration.hpp"

HANGUL_REGISTER(SanPainter_009) { type.base<OnePenPainter>(); }
