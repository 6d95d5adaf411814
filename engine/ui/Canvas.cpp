#include "engine/ui/Canvas.hpp"

#include "engine/app/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/CanvasScaler.hpp"

#include <cmath>

namespace engine {

float Canvas::scaleFactor() const {
    const auto* scaler = object().get<CanvasScaler>();
    // The canvas object's own scale says how many reference units one layout unit is, so a layout can
    // keep its units while the reference it is fitted by changes.
    const float units = std::abs(object().transform().localScale.x);
    return (scaler ? scaler->scaleFactor() : 1.0f) * (units > 0 ? units : 1.0f);
}

Vec2 Canvas::size() const {
    const Application& app = runtime().app();
    const float f = scaleFactor();
    return {app.screenWidth / f, app.screenHeight / f};
}

Canvas* Canvas::of(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (auto* c = p->get<Canvas>()) return c;
    return nullptr;
}

float CanvasScaler::scaleFactor() const {
    const Application& app = runtime().app();
    // A zero or negative size has no usable logarithm, so the factor falls back to 1, which also
    // keeps Canvas::size from dividing by zero.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || app.screenWidth <= 0 || app.screenHeight <= 0)
        return 1.0f;
    // Blend in log space, so matching halfway between a twice-as-wide and a half-as-high screen gives 1.
    const float w = std::log2(app.screenWidth / referenceResolution.x);
    const float h = std::log2(app.screenHeight / referenceResolution.y);
    // On a 1600x600 screen with an 800x600 reference, w is 1 and h is 0; a match of 0.5 gives
    // about 1.41, and Canvas::size then about 1131 by 424.
    return std::exp2(w + (h - w) * matchWidthOrHeight);
}

}  // namespace engine

using engine::Canvas;
using engine::CanvasScaler;

HANGUL_REGISTER(Canvas) { type.field("sortingOrder", &Canvas::sortingOrder); }

HANGUL_REGISTER(CanvasScaler) {
    type.field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}
