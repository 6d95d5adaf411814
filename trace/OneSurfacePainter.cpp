/*
 * Makes the single surface's working copy and registers the surface, its texture, the brush and
 * the pen by name.
 */
#include "trace/OneSurfacePainter.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"

void OneSurfacePainter::CreatePaintPanel() {
    // Each call starts from the authored texture again, so earlier ink is gone.
    makeWorkingTexture(baseTexture_Tex);
}

HANGUL_REGISTER(OneSurfacePainter) {
    using T = OneSurfacePainter;
    type.base<LetterPainter>()
        .field("objectToBePainted", &T::objectToBePainted)
        .field("baseTexture_Tex", &T::baseTexture_Tex)
        .field("brushTexture", &T::brushTexture)
        .field("GuidePen", &T::GuidePen)
        .op("CreatePaintPanel", &T::CreatePaintPanel);
}
