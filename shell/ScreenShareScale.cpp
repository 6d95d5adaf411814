/*
 * Remembers the scene's scale at creation and derives the current scale from it anew on every late
 * frame, so growth never builds up and is dropped once the screen no longer calls for it.
 */
#include "shell/ScreenShareScale.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiRect.hpp"

void ScreenShareScale::onCreate() {
    authoredScale_ = object().transform().localScale;
    Fit();
}

// Every frame, as the window may change its shape at any time; it is a few multiplications.
void ScreenShareScale::onLateFrame() { Fit(); }

void ScreenShareScale::Fit() {
    const auto* rect = object().get<engine::UiRect>();
    const engine::Application& app = runtime().app();
    if (!rect || app.screenWidth <= 0 || app.screenHeight <= 0) return;
    // Corners are measured at the authored scale; otherwise h and w would already contain the last
    // growth and k would not be the full factor.
    object().transform().localScale = authoredScale_;
    engine::Vec2 c[4];
    rect->screenCorners(c);
    const float w = std::abs(c[1].x - c[0].x) + std::abs(c[3].x - c[0].x), h = std::abs(c[3].y - c[0].y) + std::abs(c[1].y - c[0].y);
    if (w <= 0 || h <= 0) return;
    // The tighter limit wins: a height factor of 500 / 300 and a width factor of 900 / 800 give k
    // = 1.125.
    const float k = std::min(heightShare * app.screenHeight / h, widthShare * app.screenWidth / w);
    if (k > 1) object().transform().localScale = authoredScale_ * engine::Vec3(k, k, 1);
}

HANGUL_REGISTER(ScreenShareScale) {
    type.field("heightShare", &ScreenShareScale::heightShare).field("widthShare", &ScreenShareScale::widthShare).op("Fit", &ScreenShareScale::Fit);
}
