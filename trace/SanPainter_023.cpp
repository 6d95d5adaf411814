/*
 * Replaces the inherited pen's tip gap and its two poses, which differ by a 45 degree tilt about
 * x.
 */
#include "trace/SanPainter_023.hpp"

#include "engine/reflect/Registration.hpp"

SanPainter_023::SanPainter_023() {
    GuidePen_GapPosition = {0, 0, -0.046f};
    GuidePen_BasicAngle = {0, 180, 0};
    GuidePen_DrawAngle = {-45, 180, 0};
}

HANGUL_REGISTER(SanPainter_023) { type.base<SanPainter_031>(); }
