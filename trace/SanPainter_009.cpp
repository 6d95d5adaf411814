/*
 * Makes the working texture from baseTexture_Tex when CreatePaintPanel is called; no first-frame
 * override does it here, and the drawing itself is left to LetterPainter.
 */
#include "trace/SanPainter_009.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"

void SanPainter_009::CreatePaintPanel() {
    makeWorkingTexture(baseTexture_Tex);
}

HANGUL_REGISTER(SanPainter_009) {
    using T = SanPainter_009;
    type.base<LetterPainter>()
        .field("objectToBePainted", &T::objectToBePainted)
        .field("baseTexture_Tex", &T::baseTexture_Tex)
        .field("brushTexture", &T::brushTexture)
        .field("GuidePen", &T::GuidePen)
        .field("colour", &T::colour)
        .op("CreatePaintPanel", &T::CreatePaintPanel);
}
